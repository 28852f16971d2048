#include "Trace.h"

#include <array>
#include <bit>
#include <string>
#include <type_traits>
#include <vector>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/Views/BackpackView.h"
#include "UserConsentModule/AUserConsentPopup.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace App
{
namespace
{
using namespace Feature::Core;

/// Writes the members of one component's object. Each overload lists the fields in declaration order.
class FieldWriter
{
public:
    explicit FieldWriter(JsonLine& line) : _line(line) {}

    FieldWriter& operator()(JsonName name, std::int32_t value)
    {
        _line.Key(name).Value(static_cast<std::int64_t>(value));
        return *this;
    }
    FieldWriter& operator()(JsonName name, float value)
    {
        _line.Key(name).Value(value);
        return *this;
    }
    template <class E>
    requires std::is_enum_v<E> FieldWriter& operator()(JsonName name, E value)
    {
        _line.Key(name).Value(static_cast<std::int64_t>(value));
        return *this;
    }
    FieldWriter& operator()(JsonName name, Engine::Vector2 value)
    {
        _line.Key(name).BeginArray().Value(value.x).Value(value.y).EndArray();
        return *this;
    }
    FieldWriter& operator()(JsonName name, Engine::Vector3 value)
    {
        _line.Key(name).BeginArray().Value(value.x).Value(value.y).Value(value.z).EndArray();
        return *this;
    }

private:
    JsonLine& _line;
};

// Tags have no fields: the primary template writes nothing.
template <class T>
void Fields(FieldWriter&, const T&)
{
}

void Fields(FieldWriter& w, const BackpackShakeIntent& c)
{
    w("Duration", c.Duration)("OriginalPosition", c.OriginalPosition);
}
void Fields(FieldWriter& w, const Transform& c)
{
    w("Position", c.Position)("Rotation", c.Rotation);
}
void Fields(FieldWriter& w, const Movable& c)
{
    w("Position", c.Position)("Velocity", c.Velocity);
}
void Fields(FieldWriter& w, const Rotatable& c)
{
    w("Rotation", c.Rotation)("Velocity", c.Velocity);
}
void Fields(FieldWriter& w, const Enemy& c)
{
    w("Type", c.Type);
}
void Fields(FieldWriter& w, const Unit& c)
{
    w("Type", c.Type)("Hp", c.Hp)("MaxHp", c.MaxHp)("Velocity", c.Velocity)("Range", c.Range)("State",
                                                                                              c.State);
}
void Fields(FieldWriter& w, const EnemySpawnIntent& c)
{
    w("Type", c.Type);
}
void Fields(FieldWriter& w, const Director& c)
{
    w("WaveNumber", c.WaveNumber);
}
void Fields(FieldWriter& w, const Wave& c)
{
    w("Number", c.Number)("GroupNumber", c.GroupNumber)("Elapsed", c.Elapsed);
}
void Fields(FieldWriter& w, const GameEndInfo& c)
{
    w("Elapsed", c.Elapsed);
}
void Fields(FieldWriter& w, const Weapon& c)
{
    w("OwnerIndex", c.OwnerIndex)("ItemIndex", c.ItemIndex)("Type", c.Type)("Level", c.Level)(
        "AttackRate", c.AttackRate)("Delay", c.Delay)("Damage", c.Damage)(
        "ExplosionRadius", c.ExplosionRadius)("Velocity", c.Velocity);
}
void Fields(FieldWriter& w, const WeaponAddIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const WeaponUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const WeaponDestroyIntent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const AttackIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
void Fields(FieldWriter& w, const ProjectileLaunchIntent& c)
{
    w("WeaponIndex", c.WeaponIndex)("TargetIndex", c.TargetIndex);
}
void Fields(FieldWriter& w, const Projectile& c)
{
    w("Type", c.Type)("WeaponIndex", c.WeaponIndex)("StartPosition", c.StartPosition)(
        "TargetPosition", c.TargetPosition)("Velocity", c.Velocity)("Damage", c.Damage)("ExplosionRadius",
                                                                                        c.ExplosionRadius);
}
void Fields(FieldWriter& w, const Collision& c)
{
    w("EntityAIndex", c.EntityAIndex)("EntityBIndex", c.EntityBIndex);
}
void Fields(FieldWriter& w, const HitIntent& c)
{
    w("TargetIndex", c.TargetIndex)("Damage", c.Damage);
}
void Fields(FieldWriter& w, const ExplosionIntent& c)
{
    w("Position", c.Position)("Radius", c.Radius)("Damage", c.Damage);
}
void Fields(FieldWriter& w, const EffectPlayIntent& c)
{
    w("EffectType", c.EffectType)("Position", c.Position);
}
void Fields(FieldWriter& w, const Item& c)
{
    w("Type", c.Type)("Level", c.Level);
}
void Fields(FieldWriter& w, const ItemDrop& c)
{
    w("Type", c.Type);
}
void Fields(FieldWriter& w, const ItemDropIntent& c)
{
    w("EnemyType", c.EnemyType)("Position", c.Position);
}
void Fields(FieldWriter& w, const ItemDropRemoveIntent& c)
{
    w("Delay", c.Delay);
}
void Fields(FieldWriter& w, const ItemSpawnIntent& c)
{
    w("Type", c.Type)("Level", c.Level);
}
void Fields(FieldWriter& w, const ItemSpawnEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const ItemUpgradeIntent& c)
{
    w("ItemIndex", c.ItemIndex)("NewLevel", c.NewLevel);
}
void Fields(FieldWriter& w, const ItemUpgradeEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const ItemRemoveEvent& c)
{
    w("ItemIndex", c.ItemIndex);
}
void Fields(FieldWriter& w, const ItemTwin& c)
{
    w("OriginalEntity", c.OriginalEntity);
}
void Fields(FieldWriter& w, const ItemMergeIntent& c)
{
    w("SourceEntity", c.SourceEntity)("DestinationEntity", c.DestinationEntity)("Position", c.Position);
}
void Fields(FieldWriter& w, const ItemThrowIntent& c)
{
    w("TwinItemIndex", c.TwinItemIndex);
}
void Fields(FieldWriter& w, const ItemOverLimit& c)
{
    w("Elapsed", c.Elapsed)("FlashDelay", c.FlashDelay);
}
void Fields(FieldWriter& w, const Modifier& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
void Fields(FieldWriter& w, const ModifierAddIntent& c)
{
    w("Type", c.Type)("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex)("Value",
                                                                                                  c.Value);
}
void Fields(FieldWriter& w, const ModifierRemoveIntent& c)
{
    w("UnitType", c.UnitType)("UnitIndex", c.UnitIndex)("ItemIndex", c.ItemIndex);
}

void WriteObjectName(JsonLine& line, const Engine::Object* object)
{
    if (object == nullptr)
        line.Null();
    else
        line.Value(std::string_view(object->name()));
}

/// What the trace shows of a view's scene object.
struct ViewState
{
    const Engine::GameObject* object = nullptr;
    Engine::Vector3 position;
    float rotation = 0.0f;
    bool spriteEnabled = false;
};

/// The sprite renderer a view shows, as last searched for: good while the object is the same and the
/// scene's make-up has not changed (GameObject::sceneChanges), which a search with inactive objects
/// included depends on alone.
struct ViewSprite
{
    const Engine::GameObject* object = nullptr;
    std::uint64_t searchedAt = 0;
    const Engine::SpriteRenderer* sprite = nullptr;
};

ViewState ReadView(const Viewable& viewable, ViewSprite* known)
{
    ViewState state;
    state.object = viewable.Object;
    if (state.object == nullptr) return state;
    state.position = state.object->transform()->position();
    state.rotation = state.object->transform()->rotation();
    const Engine::SpriteRenderer* sprite = nullptr;
    if (known != nullptr)
    {
        const std::uint64_t now = Engine::GameObject::sceneChanges();
        if (known->object != state.object || known->searchedAt != now)
            *known = {state.object, now, state.object->GetComponentInChildren<Engine::SpriteRenderer>(true)};
        sprite = known->sprite;
    }
    else
    {
        sprite = state.object->GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
    state.spriteEnabled = sprite != nullptr && sprite->enabled();
    return state;
}

void WriteView(JsonLine& line, const ViewState& view)
{
    line.BeginObject().Key("Object");
    WriteObjectName(line, view.object);
    if (view.object != nullptr)
    {
        line.Key("Position").BeginArray().Value(view.position.x).Value(view.position.y).EndArray();
        line.Key("Rotation").Value(view.rotation);
        line.Key("SpriteEnabled").Value(view.spriteEnabled);
    }
    line.EndObject();
}

void WriteComponent(JsonLine& line, const ViewTransform& view)
{
    line.BeginObject().Key("Value");
    WriteObjectName(line, view.Value == nullptr ? nullptr : view.Value->gameObject());
    line.EndObject();
}

template <class T>
void WriteComponent(JsonLine& line, const T& component)
{
    line.BeginObject();
    FieldWriter writer(line);
    Fields(writer, component);
    line.EndObject();
}

void WriteText(JsonLine& line, JsonName key, const std::optional<std::string>& text)
{
    line.Key(key);
    if (text)
        line.Value(std::string_view(*text));
    else
        line.Null();
}

std::optional<std::string> TextOf(const Engine::Text* text)
{
    if (text == nullptr) return std::nullopt;
    return text->text();
}

/// The widgets the trace reads, searched for again only when the scene's make-up changed: a search walks
/// every object and component, and the trace reads them in every frame.
struct TracedWidgets
{
    std::uint64_t foundAt = 0;
    Engine::ObjectRef<CoreGameScreen> screen;
    Engine::ObjectRef<BackpackView> backpack;
    std::vector<Engine::ObjectRef<Orvane::UserConsent::AUserConsentPopup>> popups;

    void Refresh()
    {
        if (foundAt == Engine::GameObject::sceneChanges()) return;
        foundAt = Engine::GameObject::sceneChanges();
        screen = Engine::ObjectRef<CoreGameScreen>(Engine::Scene::FindObjectOfType<CoreGameScreen>(true));
        backpack = Engine::ObjectRef<BackpackView>(Engine::Scene::FindObjectOfType<BackpackView>(true));
        popups.clear();
        for (auto* popup : Engine::Scene::FindObjectsOfType<Orvane::UserConsent::AUserConsentPopup>())
            popups.emplace_back(popup);
    }
};
}  // namespace

ScreenState ScreenState::Read()
{
    ScreenState state;
    TracedWidgets& widgets = Engine::Runtime::Owned<TracedWidgets>();
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::TraceBuffer))
        widgets.foundAt = 0;  // search each time
    widgets.Refresh();
    if (const CoreGameScreen* screen = widgets.screen.Get())
    {
        state.waveText = TextOf(screen->WaveText());
        state.completedWaveText = TextOf(screen->CompletedWaveText());
        if (const Engine::CanvasGroup* group = screen->EndGameGroup()) state.endGameAlpha = group->alpha();
    }
    if (const BackpackView* backpack = widgets.backpack.Get())
    {
        state.attackStat = TextOf(backpack->AttackStatText());
        state.defenseStat = TextOf(backpack->DefenseStatText());
    }
    for (const auto& ref : widgets.popups)
    {
        const auto* popup = ref.Get();
        if (popup != nullptr && !popup->isClosed())
        {
            state.popup = popup->gameObject()->name();
            break;
        }
    }
    return state;
}

namespace
{
/// Appends the bytes of a value to an entity's fingerprint.
template <class T>
void Note(std::string& print, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    print.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void NoteName(std::string& print, const Engine::Object* object)
{
    Note(print, object != nullptr);
    if (object == nullptr) return;
    Note(print, object->name().size());
    print.append(object->name());
}

/// A component's text in the last line and everything that text was made from (its fingerprint: the
/// component's bytes, or what the trace shows of a view): most components stay as they are from one line to
/// the next, and their text is then copied instead of made again.
struct ComponentText
{
    std::string print;
    std::string text;
};

struct KeptTexts
{
    std::array<std::vector<ComponentText>, ComponentList::Size> components;  // by pool, then entity
    std::vector<ViewSprite> sprites;                                         // by entity
    std::vector<std::uint64_t> masks;  // by entity: a bit per pool the entity is in, this line only
    std::string print;                 // of the component being written
};
static_assert(ComponentList::Size <= 64, "one bit per component type");

struct LineContext
{
    JsonLine& line;
    std::array<void*, ComponentList::Size>& pools;
    KeptTexts& kept;
};

template <class T>
void Fingerprint(std::string& print, const T& component, ViewSprite& sprite, ViewState& view)
{
    if constexpr (std::is_same_v<T, Viewable>)
    {
        view = ReadView(component, &sprite);
        NoteName(print, view.object);
        Note(print, view.position.x);
        Note(print, view.position.y);
        Note(print, view.rotation);
        Note(print, view.spriteEnabled);
    }
    else if constexpr (std::is_same_v<T, ViewTransform>)
        NoteName(print, component.Value == nullptr ? nullptr : component.Value->gameObject());
    else
        Note(print, component);
}

/// Writes the entity's component of pool `index` as its member, from the kept text when it still holds.
template <class T>
void WriteKept(LineContext& context, int entity, std::size_t index)
{
    const T& component = static_cast<Ecs::Pool<T>*>(context.pools[index])->Get(entity);
    std::vector<ComponentText>& texts = context.kept.components[index];
    if (texts.size() <= static_cast<std::size_t>(entity)) texts.resize(context.kept.masks.size());
    ComponentText& kept = texts[static_cast<std::size_t>(entity)];
    std::string& print = context.kept.print;
    print.clear();
    ViewState view;
    Fingerprint(print, component, context.kept.sprites[static_cast<std::size_t>(entity)], view);
    context.line.Key(T::Name);
    if (!kept.text.empty() && print == kept.print)
    {
        context.line.Fragment(kept.text);
        return;
    }
    const std::size_t start = context.line.text().size();
    if constexpr (std::is_same_v<T, Viewable>)
        WriteView(context.line, view);
    else
        WriteComponent(context.line, component);
    kept.text.assign(context.line.text(), start, std::string::npos);
    kept.print.swap(print);
}

using KeptWriter = void (*)(LineContext&, int, std::size_t);

/// The entities in ascending index, each with its components in the order of the component list, from
/// the kept texts. Which entity has which component is read from each pool's own list of entities.
void WriteEntitiesKept(JsonLine& line, Ecs::World& world, std::array<void*, ComponentList::Size>& pools)
{
    static KeptTexts kept;
    static const std::array<KeptWriter, ComponentList::Size> writers = []
    {
        std::array<KeptWriter, ComponentList::Size> table{};
        std::size_t next = 0;
        ComponentList::ForEach([&]<class T>() { table[next++] = &WriteKept<T>; });
        return table;
    }();
    const auto capacity = static_cast<std::size_t>(world.GetEntitiesCapacity());
    if (kept.masks.size() < capacity)
    {
        kept.masks.resize(capacity);
        kept.sprites.resize(capacity);
    }
    std::size_t next = 0;
    ComponentList::ForEach(
        [&]<class T>()
        {
            const std::uint64_t bit = std::uint64_t{1} << next;
            for (const int entity : static_cast<Ecs::Pool<T>*>(pools[next])->GetEntities())
                kept.masks[static_cast<std::size_t>(entity)] |= bit;
            ++next;
        });
    LineContext context{line, pools, kept};
    for (std::size_t entity = 0; entity < capacity; ++entity)
    {
        std::uint64_t mask = kept.masks[entity];
        kept.masks[entity] = 0;
        if (mask == 0 || !world.IsEntityAlive(static_cast<int>(entity))) continue;
        line.BeginObject().Key("id").Value(static_cast<std::int64_t>(entity));
        for (; mask != 0; mask &= mask - 1)
        {
            const auto index = static_cast<std::size_t>(std::countr_zero(mask));
            writers[index](context, static_cast<int>(entity), index);
        }
        line.EndObject();
    }
}
}  // namespace

void WriteTraceLine(JsonLine& line, const TraceFrame& frame, Ecs::World& world, const ScreenState& screen)
{
    line.Clear();
    line.BeginObject();
    line.Key("frame").Value(frame.frame);
    line.Key("sim").Value(frame.sim);
    line.Key("time").Value(frame.time);
    line.Key("dt").Value(frame.dt);
    line.Key("entities").BeginArray();
    // The pools are found once per line, not once per entity and component type.
    std::array<void*, ComponentList::Size> pools{};
    std::size_t next = 0;
    ComponentList::ForEach([&]<class T>() { pools[next++] = &world.GetPool<T>(); });
    if (Engine::FastPaths::On(Engine::FastPaths::Path::TraceEntities))
    {
        WriteEntitiesKept(line, world, pools);
    }
    else
    {
        const int capacity = world.GetEntitiesCapacity();
        for (int entity = 0; entity < capacity; ++entity)
        {
            if (!world.IsEntityAlive(entity)) continue;
            line.BeginObject().Key("id").Value(entity);
            next = 0;
            ComponentList::ForEach(
                [&]<class T>()
                {
                    auto& pool = *static_cast<Ecs::Pool<T>*>(pools[next++]);
                    if (!pool.Has(entity)) return;
                    line.Key(T::Name);
                    if constexpr (std::is_same_v<T, Viewable>)
                        WriteView(line, ReadView(pool.Get(entity), nullptr));
                    else
                        WriteComponent(line, pool.Get(entity));
                });
            line.EndObject();
        }
    }
    line.EndArray();
    line.Key("screen").BeginObject();
    WriteText(line, "waveText", screen.waveText);
    line.Key("endGameAlpha");
    if (screen.endGameAlpha)
        line.Value(*screen.endGameAlpha);
    else
        line.Null();
    WriteText(line, "completedWaveText", screen.completedWaveText);
    WriteText(line, "attackStat", screen.attackStat);
    WriteText(line, "defenseStat", screen.defenseStat);
    WriteText(line, "popup", screen.popup);
    line.EndObject();
    line.EndObject();
}
}  // namespace App

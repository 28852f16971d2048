#include "KeptTraceTexts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "KeptFields.h"
#include "TraceComponents.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace App
{
namespace
{
using namespace Feature::Core;
using Engine::FastPaths;

/// What a pool's pass over its entities reads and marks.
struct Pass
{
    std::vector<std::uint64_t>& masks;
    std::vector<std::uint64_t>& changed;
    std::uint64_t bit;
    JsonLine& scratch;
    std::size_t capacity;
    /// One past the highest entity marked: the world's room for entities is mostly empty.
    std::size_t end = 0;

    void Mark(std::size_t entity)
    {
        masks[entity] |= bit;
        end = std::max(end, entity + 1);
    }
};
}  // namespace

class KeptTraceTexts::PoolTexts
{
public:
    PoolTexts(JsonName name) : name(name) {}
    virtual ~PoolTexts() = default;

    /// Marks the pool's entities in the pass, with a changed bit for each whose text was made again.
    virtual void Refresh(void* pool, Pass& pass) = 0;

    const JsonName name;
    /// By entity: the component's text, empty until made.
    std::vector<std::string> texts;

protected:
    /// Room for every entity index of the world.
    template <class Entry>
    static void Fit(std::vector<Entry>& entries, std::vector<std::string>& texts, std::size_t capacity)
    {
        if (entries.size() >= capacity) return;
        entries.resize(capacity);
        texts.resize(capacity);
    }

    /// Makes the entity's text again, from what the writer writes.
    template <class Write>
    void Remake(int entity, Pass& pass, Write&& write)
    {
        pass.scratch.Clear();
        write(pass.scratch);
        texts[static_cast<std::size_t>(entity)].assign(pass.scratch.text());
        pass.changed[static_cast<std::size_t>(entity)] |= pass.bit;
    }
};

namespace
{
using PoolTexts = KeptTraceTexts::PoolTexts;

/// A plain value component: its text stands while its bytes do, and when they changed, the members whose
/// fields did not are copied from it.
template <class T>
class ValueTexts final : public PoolTexts
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ValueTexts() : PoolTexts(T::Name) {}

    void Refresh(void* pool, Pass& pass) override
    {
        const auto& components = *static_cast<Ecs::Pool<T>*>(pool);
        const auto entities = components.GetEntities();
        if (entities.empty()) return;
        const auto values = components.GetComponents();
        Fit(_kept, texts, pass.capacity);
        const bool reuse = FastPaths::On(FastPaths::Path::TraceFields);
        for (std::size_t i = 0; i < entities.size(); ++i)
        {
            const int entity = entities[i];
            const auto at = static_cast<std::size_t>(entity);
            pass.Mark(at);
            const T& value = values[i];
            Kept& kept = _kept[at];
            std::string& text = texts[at];
            if (!text.empty() && std::memcmp(&kept.value, &value, sizeof(T)) == 0) continue;
            const T* last = reuse && !text.empty() ? &kept.value : nullptr;
            TraceText::FieldEnds ends;
            Remake(entity, pass,
                   [&](JsonLine& line)
                   { TraceText::WriteComponentReusing(line, value, text, last, kept.ends, ends); });
            std::memcpy(&kept.value, &value, sizeof(T));
            kept.ends = ends;
        }
    }

private:
    /// The value its text was written from, and where the text's members end.
    struct Kept
    {
        T value{};
        TraceText::FieldEnds ends;
    };
    std::vector<Kept> _kept;
};

/// The layout parents: shown by their object's name.
class ViewTransformTexts final : public PoolTexts
{
public:
    ViewTransformTexts() : PoolTexts(ViewTransform::Name) {}

    void Refresh(void* pool, Pass& pass) override
    {
        const auto& components = *static_cast<Ecs::Pool<ViewTransform>*>(pool);
        const auto entities = components.GetEntities();
        const auto values = components.GetComponents();
        Fit(_shown, texts, pass.capacity);
        for (std::size_t i = 0; i < entities.size(); ++i)
        {
            const int entity = entities[i];
            const auto at = static_cast<std::size_t>(entity);
            pass.Mark(at);
            const Engine::Transform* transform = values[i].Value;
            const Engine::GameObject* object = transform == nullptr ? nullptr : transform->gameObject();
            Shown& shown = _shown[at];
            if (!texts[at].empty() && shown.object == object &&
                (object == nullptr || shown.name == object->name()))
                continue;
            shown.object = object;
            if (object != nullptr) shown.name = object->name();
            Remake(entity, pass, [&](JsonLine& line) { TraceText::WriteComponent(line, values[i]); });
        }
    }

private:
    struct Shown
    {
        const Engine::GameObject* object = nullptr;
        std::string name;
    };
    std::vector<Shown> _shown;
};

/// Views: shown by their object's name, world position, rotation and whether its sprite is on. The name and
/// the sprite renderer are read again only when the object's tree changed, the place only when its
/// transform's world version moved; what was read is compared with what the text shows.
class ViewableTexts final : public PoolTexts
{
public:
    ViewableTexts() : PoolTexts(Viewable::Name) {}

    void Refresh(void* pool, Pass& pass) override
    {
        const auto& components = *static_cast<Ecs::Pool<Viewable>*>(pool);
        const auto entities = components.GetEntities();
        const auto values = components.GetComponents();
        Fit(_shown, texts, pass.capacity);
        const bool marks = FastPaths::On(FastPaths::Path::TraceViewMarks);
        for (std::size_t i = 0; i < entities.size(); ++i)
        {
            const int entity = entities[i];
            const auto at = static_cast<std::size_t>(entity);
            pass.Mark(at);
            if (!Read(_shown[at], values[i].Object.Get(), marks) && !texts[at].empty()) continue;
            const Shown& shown = _shown[at];
            TraceText::ViewState view;
            view.object = shown.object;
            view.position = {shown.x, shown.y, 0.0f};
            view.rotation = shown.rotation;
            view.spriteEnabled = shown.spriteEnabled;
            Remake(entity, pass, [&](JsonLine& line) { TraceText::WriteView(line, view); });
        }
    }

private:
    static constexpr std::uint64_t NoVersion = ~std::uint64_t{0};

    /// What a view's text shows, and the marks it was read under.
    struct Shown
    {
        const Engine::GameObject* object = nullptr;
        std::string name;
        float x = 0.0f, y = 0.0f, rotation = 0.0f;
        bool spriteEnabled = false;
        /// The object's treeChanges() (the scene's sceneChanges() without marks) when its sprite was found.
        std::uint64_t searchedAt = 0;
        const Engine::SpriteRenderer* sprite = nullptr;
        /// The transform's worldVersion() when the place was read; NoVersion: read it.
        std::uint64_t placedAt = NoVersion;
    };

    /// Brings shown up to the view's object; true when anything the text shows differs.
    static bool Read(Shown& shown, const Engine::GameObject* object, bool marks)
    {
        if (object == nullptr)
        {
            const bool differs = shown.object != nullptr;
            shown.object = nullptr;
            return differs;
        }
        bool differs = false;
        // An object made later has a later tree count, so the same object and count is the same tree.
        const std::uint64_t treeAt = marks ? object->treeChanges() : Engine::GameObject::sceneChanges();
        if (shown.object != object || shown.searchedAt != treeAt || !marks)
        {
            if (shown.object != object || shown.name != object->name())
            {
                differs = true;
                shown.name = object->name();
            }
            if (shown.object != object || shown.searchedAt != treeAt)
            {
                shown.sprite = TraceText::ShownSprite(*object);
                shown.searchedAt = treeAt;
            }
            shown.placedAt = NoVersion;
            shown.object = object;
        }
        const Engine::Transform* transform = object->transform();
        const std::uint64_t placedAt = marks ? transform->worldVersion() : NoVersion;
        if (placedAt == NoVersion || placedAt != shown.placedAt)
        {
            const Engine::Vector3 position = transform->position();
            const float rotation = transform->rotation();
            if (Engine::FloatBits(position.x) != Engine::FloatBits(shown.x) ||
                Engine::FloatBits(position.y) != Engine::FloatBits(shown.y) ||
                Engine::FloatBits(rotation) != Engine::FloatBits(shown.rotation))
            {
                differs = true;
                shown.x = position.x;
                shown.y = position.y;
                shown.rotation = rotation;
            }
            shown.placedAt = placedAt;
        }
        const bool spriteEnabled = shown.sprite != nullptr && shown.sprite->enabled();
        if (spriteEnabled != shown.spriteEnabled)
        {
            differs = true;
            shown.spriteEnabled = spriteEnabled;
        }
        return differs;
    }

    std::vector<Shown> _shown;
};

template <class T>
std::unique_ptr<PoolTexts> MakeTexts()
{
    if constexpr (std::is_same_v<T, Viewable>)
        return std::make_unique<ViewableTexts>();
    else if constexpr (std::is_same_v<T, ViewTransform>)
        return std::make_unique<ViewTransformTexts>();
    else
        return std::make_unique<ValueTexts<T>>();
}
}  // namespace

KeptTraceTexts::KeptTraceTexts()
{
    std::size_t next = 0;
    ComponentList::ForEach([&]<class T>() { _pools[next++] = MakeTexts<T>(); });
}

KeptTraceTexts::~KeptTraceTexts() = default;

void KeptTraceTexts::WriteEntities(JsonLine& line, Ecs::World& world)
{
    const auto capacity = static_cast<std::size_t>(world.GetEntitiesCapacity());
    if (_masks.size() < capacity)
    {
        _masks.resize(capacity);
        _changed.resize(capacity);
        _places.resize(capacity);
        _nextPlaces.resize(capacity);
    }
    Pass pass{_masks, _changed, 0, _scratch, capacity};
    std::size_t next = 0;
    ComponentList::ForEach(
        [&]<class T>()
        {
            pass.bit = std::uint64_t{1} << next;
            _pools[next]->Refresh(&world.GetPool<T>(), pass);
            ++next;
        });
    ++_lines;
    const bool copies = FastPaths::On(FastPaths::Path::TraceEntityTexts);
    const std::size_t sectionStart = line.text().size();
    _run.clear();
    for (std::size_t entity = 0; entity < pass.end; ++entity)
    {
        const std::uint64_t mask = _masks[entity];
        const std::uint64_t changed = _changed[entity];
        _masks[entity] = 0;
        _changed[entity] = 0;
        if (mask == 0 || !world.IsEntityAlive(static_cast<int>(entity))) continue;
        const Placed& last = _places[entity];
        if (!copies || changed != 0 || last.line != _lines - 1 || last.mask != mask)
        {
            CopyRun(line, sectionStart);
            WriteEntity(line, static_cast<int>(entity), mask, sectionStart);
            continue;
        }
        // Copied: it joins the run when it followed the run's last entity in the last line too.
        if (_run.empty() || last.at != _runEnd + 1) CopyRun(line, sectionStart);
        if (_run.empty()) _runBegin = last.at;
        _run.push_back(static_cast<int>(entity));
        _runEnd = last.at + last.size;
    }
    CopyRun(line, sectionStart);
    _lastEntities.assign(line.text().substr(sectionStart));
    _places.swap(_nextPlaces);
}

void KeptTraceTexts::CopyRun(JsonLine& line, std::size_t sectionStart)
{
    if (_run.empty()) return;
    line.Fragment(std::string_view(_lastEntities).substr(_runBegin, _runEnd - _runBegin));
    const std::size_t runAt = line.text().size() - (_runEnd - _runBegin) - sectionStart;
    for (const int entity : _run)
    {
        Placed placed = _places[static_cast<std::size_t>(entity)];
        placed.at = static_cast<std::uint32_t>(runAt + (placed.at - _runBegin));
        placed.line = _lines;
        _nextPlaces[static_cast<std::size_t>(entity)] = placed;
    }
    _run.clear();
}

void KeptTraceTexts::WriteEntity(JsonLine& line, int entity, std::uint64_t mask, std::size_t sectionStart)
{
    Placed& placed = _nextPlaces[static_cast<std::size_t>(entity)];
    placed.mask = mask;
    placed.line = _lines;
    line.BeginObject();
    placed.at = static_cast<std::uint32_t>(line.text().size() - 1 - sectionStart);
    line.Key("id").Value(static_cast<std::int64_t>(entity));
    for (; mask != 0; mask &= mask - 1)
    {
        const PoolTexts& pool = *_pools[static_cast<std::size_t>(std::countr_zero(mask))];
        line.Key(pool.name).Fragment(pool.texts[static_cast<std::size_t>(entity)]);
    }
    line.EndObject();
    placed.size = static_cast<std::uint32_t>(line.text().size() - sectionStart - placed.at);
}
}  // namespace App

#include "Trace.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Core/Views/BackpackView.h"
#include "KeptTraceTexts.h"
#include "TraceComponents.h"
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

/// The widgets the trace reads, searched for again only when the scene's make-up changed, all in one pass
/// over the scene: the trace reads them in every frame.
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
        // The first screen and backpack, inactive ones included; every popup on an active object.
        struct Found
        {
            CoreGameScreen* screen = nullptr;
            BackpackView* backpack = nullptr;
            TracedWidgets* widgets = nullptr;
        } found{nullptr, nullptr, this};
        popups.clear();
        Engine::Scene::ForEachObject(
            [&found](Engine::GameObject& go)
            {
                if (found.screen == nullptr) found.screen = go.GetComponent<CoreGameScreen>();
                if (found.backpack == nullptr) found.backpack = go.GetComponent<BackpackView>();
                if (!go.activeInHierarchy()) return;
                for (auto* popup : go.GetComponents<Orvane::UserConsent::AUserConsentPopup>())
                    found.widgets->popups.emplace_back(popup);
            });
        screen = Engine::ObjectRef<CoreGameScreen>(found.screen);
        backpack = Engine::ObjectRef<BackpackView>(found.backpack);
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
/// The entities written from nothing.
void WriteEntitiesFresh(JsonLine& line, Ecs::World& world)
{
    // The pools are found once per line, not once per entity and component type.
    std::array<void*, ComponentList::Size> pools{};
    std::size_t next = 0;
    ComponentList::ForEach([&]<class T>() { pools[next++] = &world.GetPool<T>(); });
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
                {
                    const Engine::GameObject* object = pool.Get(entity).Object.Get();
                    const Engine::SpriteRenderer* sprite =
                        object == nullptr ? nullptr : TraceText::ShownSprite(*object);
                    TraceText::WriteView(line, TraceText::ReadView(object, sprite));
                }
                else
                {
                    TraceText::WriteComponent(line, pool.Get(entity));
                }
            });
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
    if (Engine::FastPaths::On(Engine::FastPaths::Path::TraceEntities))
        Engine::Runtime::Owned<KeptTraceTexts>().WriteEntities(line, world);
    else
        WriteEntitiesFresh(line, world);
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

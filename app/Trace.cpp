/*
 * Turns one frame of the game into a JSON line: the frame's counters, the entities with their
 * components, and the state of a few widgets. ScreenState::Read copies the widget state out
 * through TracedWidgets, which outlives the call and searches the scene again only after a change.
 * WriteTraceLine takes that state and puts it after the entities, which come from KeptTraceTexts
 * or from WriteEntitiesFresh, as a fast-path switch decides on each call. A widget that is missing
 * becomes a JSON null, so the screen object has the same keys in each line.
 */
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

// Unset means that there is no widget, which WriteText turns into null; a widget with an empty
// text still gives a string.
std::optional<std::string> TextOf(const Engine::Text* text)
{
    if (text == nullptr) return std::nullopt;
    return text->text();
}

/// The widgets the trace reads, all in one pass over the scene, searched for again only when the scene's
/// make-up changed: the trace reads them in every frame.
class TracedWidgets
{
public:
    // The sceneChanges() count at the last search. Setting it to 0 also drops the marks, because
    // searchedAt is taken from it.
    std::uint64_t foundAt = 0;
    Engine::ObjectRef<CoreGameScreen> screen;
    Engine::ObjectRef<BackpackView> backpack;
    std::vector<Engine::ObjectRef<Orvane::UserConsent::AUserConsentPopup>> popups;

    void Refresh()
    {
        if (foundAt == Engine::GameObject::sceneChanges()) return;
        // With marks, an object whose tree stands since the last search has the components it had then; 0
        // looks at every object again.
        const std::uint64_t searchedAt =
            Engine::FastPaths::On(Engine::FastPaths::Path::TraceWidgetMarks) ? foundAt : 0;
        // Overwritten only after searchedAt took the old count; the other way round, objects
        // changed since the last search would pass as unchanged.
        foundAt = Engine::GameObject::sceneChanges();
        _next.clear();
        // The objects found last time come up in the same order: the scene keeps its objects in creation
        // order.
        std::size_t last = 0;
        // One walk over the scene in step with _found, with last as the cursor. If _found holds A,
        // B and C and B was destroyed, the cursor moves past A when A is visited, skips B's empty
        // reference at the next object, and then waits at C until the walk reaches it.
        Engine::Scene::ForEachObject(
            [this, &last, searchedAt](Engine::GameObject& go)
            {
                while (last < _found.size() && _found[last].object.Get() == nullptr) ++last;
                const bool foundBefore = last < _found.size() && _found[last].object.Get() == &go;
                // With a last search at count 40, an object marked 43 is searched again, and one
                // marked 38 keeps its entry, or stays left out if it had none.
                if (go.treeChanges() > searchedAt)
                {
                    if (auto widgets = Search(go)) _next.push_back(std::move(*widgets));
                }
                else if (foundBefore)
                {
                    _next.push_back(std::move(_found[last]));
                }
                // Advances for a searched object too, even when it no longer carries a widget;
                // otherwise the cursor would stay on it and no later object would match its entry.
                if (foundBefore) ++last;
            });
        // The old list goes to _next, whose storage the next search reuses after clearing it.
        _found.swap(_next);
        // The first screen and backpack, inactive ones included; every popup on an active object.
        screen = {};
        backpack = {};
        popups.clear();
        for (const Widgets& widgets : _found)
        {
            // The reference stays empty until an object with a screen comes up, so the first in
            // scene order wins; the backpack works the same way.
            if (screen.Get() == nullptr) screen = widgets.screen;
            if (backpack.Get() == nullptr) backpack = widgets.backpack;
            if (!widgets.popups.empty() && widgets.object.Get()->activeInHierarchy())
                popups.insert(popups.end(), widgets.popups.begin(), widgets.popups.end());
        }
    }

private:
    /// What one object carries, whether active or not.
    struct Widgets
    {
        Engine::ObjectRef<Engine::GameObject> object;
        Engine::ObjectRef<CoreGameScreen> screen;
        Engine::ObjectRef<BackpackView> backpack;
        std::vector<Engine::ObjectRef<Orvane::UserConsent::AUserConsentPopup>> popups;
    };

    static std::optional<Widgets> Search(Engine::GameObject& go)
    {
        Widgets widgets{&go, go.GetComponent<CoreGameScreen>(), go.GetComponent<BackpackView>(), {}};
        for (auto* popup : go.GetComponents<Orvane::UserConsent::AUserConsentPopup>())
            widgets.popups.emplace_back(popup);
        // Objects without a traced widget get no entry, which keeps _found short.
        if (widgets.screen.Get() == nullptr && widgets.backpack.Get() == nullptr && widgets.popups.empty())
            return std::nullopt;
        return widgets;
    }

    /// The objects that carry any of the widgets, in the scene's order; _next for the search under way.
    std::vector<Widgets> _found;
    std::vector<Widgets> _next;
};
}  // namespace

ScreenState ScreenState::Read()
{
    ScreenState state;
    // The runtime holds the instance, so the lists and foundAt carry over from one trace line to
    // the next.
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
    // Only the first popup that is not closed is named. A reference can have emptied since the
    // search, hence the null check.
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
    // Pools are stored without their type, so a slot is matched to its component type only by
    // position: both ForEach passes must visit the types in the same order.
    std::size_t next = 0;
    ComponentList::ForEach([&]<class T>() { pools[next++] = &world.GetPool<T>(); });
    const int capacity = world.GetEntitiesCapacity();
    for (int entity = 0; entity < capacity; ++entity)
    {
        if (!world.IsEntityAlive(entity)) continue;
        line.BeginObject().Key("id").Value(entity);
        // Back to the first pool for each entity.
        next = 0;
        ComponentList::ForEach(
            [&]<class T>()
            {
                // The index moves on before the Has check, so a component the entity lacks still
                // uses up its slot and the later casts stay right.
                auto& pool = *static_cast<Ecs::Pool<T>*>(pools[next++]);
                if (!pool.Has(entity)) return;
                line.Key(T::Name);
                // A Viewable refers to a scene object that may be gone, so it is written from what
                // that object shows; ReadView then gets null for both object and sprite.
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
    // The caller's buffer is reused, so the previous line has to go first.
    line.Clear();
    line.BeginObject();
    line.Key("frame").Value(frame.frame);
    line.Key("sim").Value(frame.sim);
    line.Key("time").Value(frame.time);
    line.Key("dt").Value(frame.dt);
    line.Key("entities").BeginArray();
    // Both writers add only the array's elements; the brackets are written here.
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

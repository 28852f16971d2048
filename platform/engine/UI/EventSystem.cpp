/*
 * Turns the frame's touches into button presses and clicks, and tells whether a touch belongs to
 * the UI. Both paths rest on RaycastAll, which lists the graphics under a point from front to
 * back. Update keeps one entry per finger in _pressed from Began until Ended or Cancelled, while
 * IsTouchOverUI reads a separate list of claimed fingers that is refreshed by the first query of a
 * frame. Enabled systems sit in a shared list whose last entry is the current one.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
struct EventSystemList
{
    std::vector<EventSystem*> systems;
};

std::vector<EventSystem*>& Registry()
{
    return Runtime::Owned<EventSystemList>().systems;
}

// Positive when p lies left of the line from a to b, negative when right of it, zero on it. For a
// (0, 0), b (2, 0) and p (1, 1) it gives 2 * 1 - 0 * 1 = 2.
float Cross(Vector2 a, Vector2 b, Vector2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// The fingers whose touches began over the UI, brought up to date once per frame.
struct UiTouches
{
    std::int64_t frame = -1;
    // Only the first count entries are live; what lies behind them is stale.
    std::array<int, 16> fingers{};
    std::size_t count = 0;

    bool Has(int finger) const
    {
        return std::find(fingers.begin(), fingers.begin() + count, finger) != fingers.begin() + count;
    }
    void Remove(int finger)
    {
        // Closes the gap and keeps the order of the rest; an unknown finger leaves count as it
        // was.
        const auto end = fingers.begin() + count;
        count = static_cast<std::size_t>(std::remove(fingers.begin(), end, finger) - fingers.begin());
    }
    void Add(int finger)
    {
        if (count < fingers.size()) fingers[count++] = finger;
    }
};

UiTouches& UpdatedUiTouches()
{
    UiTouches& claims = Runtime::Owned<UiTouches>();
    // Later calls in the same frame get the list the first one built, without new raycasts.
    if (claims.frame == Time::frameCount()) return claims;
    claims.frame = Time::frameCount();
    const std::vector<Touch>& touches = Input::touches();
    // A finger that is no longer down forgets its claim; a new press is claimed by what lies under it.
    for (std::size_t i = claims.count; i-- > 0;)
    {
        // Going from the end down, a removal shifts only entries already checked, so none is
        // skipped.
        const int finger = claims.fingers[i];
        const bool down = std::any_of(touches.begin(), touches.end(),
                                      [finger](const Touch& t) { return t.fingerId == finger; });
        if (!down) claims.Remove(finger);
    }
    for (const Touch& touch : touches)
    {
        if (touch.phase != TouchPhase::Began) continue;
        // Drops a claim left by an earlier press with the same id, so a new press beside the UI is
        // not counted and one on it is not listed twice.
        claims.Remove(touch.fingerId);
        if (!EventSystem::RaycastAll(touch.position).empty()) claims.Add(touch.fingerId);
    }
    return claims;
}

/// Inside the convex quad (either winding), edges included.
bool QuadContains(const std::array<Vector2, 4>& q, Vector2 p)
{
    // A point inside is on the same side of all four edges, so only a mix of signs rules it out;
    // zero counts for neither side. For corners (0, 0), (0, 1), (1, 1), (1, 0) and p (2, 0.5) the
    // products are -2, -0.5, 1 and -0.5: mixed, so outside.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i)
    {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive = anyPositive || c > 0.0f;
        anyNegative = anyNegative || c < 0.0f;
    }
    return !(anyPositive && anyNegative);
}
}  // namespace

// OnEnable appends, so the last entry is the newest; when that one is disabled, the one enabled
// before it takes over.
EventSystem* EventSystem::current()
{
    return Registry().empty() ? nullptr : Registry().back();
}

void EventSystem::OnEnable()
{
    auto& systems = Registry();
    // Removing first keeps a single entry per system and moves a re-enabled one to the end.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    systems.push_back(this);
}

void EventSystem::OnDisable()
{
    auto& systems = Registry();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // Once _pressed is cleared, the end of these touches finds no entry, so held buttons are
    // released here.
    for (auto& [finger, button] : _pressed)
        if (Button* pressed = button.Get()) pressed->SetPressed(false);
    _pressed.clear();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<Graphic*> hits;
    std::vector<Graphic*> graphics;
    // Screen canvases from the top down, then the world's canvases under them.
    std::vector<Canvas*> roots = Canvas::WorldRootCanvases();
    // Screen roots are appended after the world roots because the walk below runs backwards: world
    // W and screen S1, S2 are visited as S2, S1, W.
    for (Canvas* canvas : Canvas::SortedRootCanvases()) roots.push_back(canvas);
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas)
    {
        graphics.clear();
        (*canvas)->CollectGraphics(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget() || !CanvasGroup::GroupsAllowRaycasts(graphic->gameObject()))
                continue;
            RectTransform* rect = graphic->rectTransform();
            if (rect != nullptr && QuadContains(rect->GetScreenCorners(), screenPoint))
                hits.push_back(graphic);
        }
    }
    return hits;
}

Button* EventSystem::ButtonAt(Vector2 screenPoint)
{
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    // Only the front hit counts. A button behind it is not tried, even when the front graphic has
    // no button or its button is not interactable.
    Button* button = hits.front()->GetComponentInParent<Button>();
    return button != nullptr && button->IsInteractable() ? button : nullptr;
}

bool EventSystem::IsTouchOverUI(int fingerId)
{
    return UpdatedUiTouches().Has(fingerId);
}

void EventSystem::Update()
{
    for (const Touch& touch : Input::touches())
    {
        switch (touch.phase)
        {
            case TouchPhase::Began:
            {
                Button* button = ButtonAt(touch.position);
                if (button != nullptr) button->SetPressed(true);
                // Stored even when button is null; the end of the touch then finds an empty entry
                // and clicks nothing.
                _pressed[touch.fingerId] = ObjectRef<Button>(button);
                break;
            }
            case TouchPhase::Ended:
            {
                const auto it = _pressed.find(touch.fingerId);
                if (it == _pressed.end()) break;
                Button* pressed = it->second.Get();
                // The button is read out before the erase invalidates the iterator, and the entry
                // is gone before Click runs, so code reached from there no longer finds this
                // finger pressed.
                _pressed.erase(it);
                if (pressed == nullptr) break;
                pressed->SetPressed(false);
                // The hit test is repeated at the release point, so a button that was left,
                // covered or made non-interactable meanwhile is released without a click.
                if (ButtonAt(touch.position) == pressed) pressed->Click();
                break;
            }
            case TouchPhase::Cancelled:
                if (const auto it = _pressed.find(touch.fingerId); it != _pressed.end())
                {
                    if (Button* pressed = it->second.Get()) pressed->SetPressed(false);
                    _pressed.erase(it);
                }
                break;
            // Sliding changes nothing: the button stays pressed off its area, and sliding back
            // before the release still clicks it.
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
}
}  // namespace Engine

#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vector2.h"

namespace Engine
{
class Button;
class Graphic;

/// Routes touches to UI buttons, once per frame in its Update. A touch that begins on a button presses it;
/// the button is clicked when that touch ends over the same button. What is "on" a point is the top-most
/// raycast-target graphic there (root canvases by drawing order, later hierarchy on top), and the button is
/// the nearest one at or above that graphic: a graphic with no button above it (a panel, a cover) takes
/// the touch and nothing is clicked. A cancelled touch clicks nothing.
class EventSystem final : public Component
{
public:
    EventSystem() = default;
    /// Touches in progress belong to the original.
    EventSystem(const EventSystem& other) : Component(other) {}

    /// The most recently enabled event system on an active object, or nullptr.
    static EventSystem* current();

    /// Graphics under a screen point (pixels, origin bottom left), top-most first, that take touches.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    /// The button a touch at screenPoint would press: nearest button at or above the top-most hit graphic,
    /// if it is interactable; nullptr otherwise.
    static Button* ButtonAt(Vector2 screenPoint);

    /// True while the touch of fingerId is one that began over a graphic that takes touches (a button, a
    /// popup's backdrop): such a touch belongs to the UI for its whole life, wherever it moves, and the game
    /// under the UI must not act on it. Answers the same in every phase of the frame, whether or not this
    /// frame's Update has run yet.
    static bool IsTouchOverUI(int fingerId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Per finger: the button pressed (may be empty when the touch began on a non-button graphic).
    std::unordered_map<int, ObjectRef<Button>> _pressed;
};
}  // namespace Engine

#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Rendering/Color.h"

namespace Engine
{
/// A control that raises onClick when a finger that went down on it comes up on it again (routed by the
/// EventSystem from the graphics on its object and below). Its hit area is those graphics.
class Button final : public Component
{
public:
    Button() = default;
    /// Listeners belong to the original, not to copies.
    Button(const Button& other)
        : Component(other), _interactable(other._interactable), _pressedTint(other._pressedTint)
    {
    }

    /// Called on every click, in the order added.
    Event<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// interactable, enabled on an active object, and every canvas group above lets it interact.
    bool IsInteractable() const;

    /// Raises onClick when IsInteractable() (what a completed touch does). Returns whether it did.
    bool Click();

    /// True while a finger that went down on it is still down (set by the EventSystem). The graphics on the
    /// button's own object are drawn tinted by pressedTint meanwhile, so a press can be seen.
    bool isPressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }
    Color pressedTint() const { return _pressedTint; }
    void SetPressedTint(Color tint) { _pressedTint = tint; }

private:
    bool _interactable = true;
    bool _pressed = false;
    Color _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
};
}  // namespace Engine

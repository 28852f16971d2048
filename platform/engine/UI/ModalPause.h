#pragma once

#include "engine/Component.h"

namespace Engine
{
/// Makes its object a modal popup: while the object is active (and the component enabled) the game is
/// paused (GamePause::Reason::ModalPopup). Put it on the popup's root, next to a backdrop that takes
/// touches, so that nothing under the popup can be played either.
class ModalPause final : public Component
{
public:
    ModalPause() = default;
    /// A copy holds nothing until it is enabled itself.
    ModalPause(const ModalPause& other) : Component(other) {}

    bool isHolding() const { return _holding; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _holding = false;
};
}  // namespace Engine

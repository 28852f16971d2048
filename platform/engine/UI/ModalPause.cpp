#include "engine/UI/ModalPause.h"

#include "engine/GamePause.h"

namespace Engine
{
void ModalPause::OnEnable()
{
    if (_holding) return;
    _holding = true;
    GamePause::Hold(GamePause::Reason::ModalPopup);
}

// Runs as well when the popup is destroyed while open, so a popup can never leave the game paused.
void ModalPause::OnDisable()
{
    if (!_holding) return;
    _holding = false;
    GamePause::Release(GamePause::Reason::ModalPopup);
}
}  // namespace Engine

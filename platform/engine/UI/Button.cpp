#include "engine/UI/Button.h"

#include "engine/UI/CanvasGroup.h"

namespace Engine
{
bool Button::IsInteractable() const
{
    return _interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

bool Button::Click()
{
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}
}  // namespace Engine

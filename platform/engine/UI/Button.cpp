#include "engine/UI/Button.h"

#include "engine/Audio/AudioSource.h"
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
    // A press is heard before what it does (which may close the popup the button is on).
    if (AudioSource* press = GetComponent<AudioSource>()) press->Play();
    onClick.Invoke();
    return true;
}
}  // namespace Engine

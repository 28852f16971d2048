/*
 * Drives the Animation found in Awake and passes its reachedEnd event up to the popup, listening
 * only between OnEnable and OnDisable.
 */
#include "UserConsentModule/PopupAnimation.h"

#include "UserConsentModule/AUserConsentPopup.h"
#include "engine/Debug.h"

namespace Orvane::UserConsent
{
void PopupAnimation::Awake()
{
    m_animation = GetComponent<Engine::Animation>();
    if (!m_animation)
        Engine::Debug::LogError(name() + ": a popup animation needs an Animation on its object");
}

void PopupAnimation::OnEnable()
{
    // A handler id of 0 means not subscribed, so enabling twice adds one handler.
    if (m_animation && m_reachedEndHandler == 0)
    {
        m_reachedEndHandler = m_animation->reachedEnd.Add([this] { OnReachedEnd(); });
    }
}

void PopupAnimation::OnDisable()
{
    if (m_animation && m_reachedEndHandler != 0) m_animation->reachedEnd.Remove(m_reachedEndHandler);
    m_reachedEndHandler = 0;
}

// Without an Animation the popup's OnAnimationEnded() runs before this returns, so callers must
// set their state first, as the popups set m_isClosing before PlayClosingAnimation().
void PopupAnimation::Play(float normalizedTime, float speed)
{
    if (!m_animation)
    {
        // Without a clip to wait for, the popup is told at once that it has ended.
        OnReachedEnd();
        return;
    }
    m_animation->SetSpeed(speed);
    m_animation->SetNormalizedTime(normalizedTime);
    m_animation->Play();
}

void PopupAnimation::OnReachedEnd()
{
    if (auto* popup = GetComponentInParent<AUserConsentPopup>(true)) popup->OnAnimationEnded();
}
}  // namespace Orvane::UserConsent

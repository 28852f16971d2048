#include "UserConsentModule/PersonalizedAdsPopup.h"

namespace Orvane::UserConsent
{
void PersonalizedAdsPopup::OnButtonPressed(EConsent consent)
{
    // The latest press is the player's answer: a press while closing takes it and plays the close again
    // from its start. Once closed, the answer is given.
    if (isClosed()) return;
    m_isClosing = true;
    m_consent = consent;
    PlayClosingAnimation();
}

void PersonalizedAdsPopup::OnAnimationEnded()
{
    if (m_isClosing) Close(m_consent);
}
void PersonalizedAdsPopup::RemapReferences(const Engine::ObjectRemap& remap)
{
    AUserConsentPopup::RemapReferences(remap);
    Remap(m_acceptButton, remap);
    Remap(m_denyButton, remap);
    Remap(m_cancelButton, remap);
}

void PersonalizedAdsPopup::OnEnable()
{
    Listen(m_acceptButton, [this] { OnAcceptButtonPressed(); });
    Listen(m_denyButton, [this] { OnDenyButtonPressed(); });
    Listen(m_cancelButton, [this] { OnCancelButtonPressed(); });
}

void PersonalizedAdsPopup::OnDisable()
{
    Unlisten(m_acceptButton);
    Unlisten(m_denyButton);
    Unlisten(m_cancelButton);
}
}  // namespace Orvane::UserConsent

#include "UserConsentModule/PersonalizedAdsPopup.h"

namespace Orvane::UserConsent
{
void PersonalizedAdsPopup::OnButtonPressed(EConsent consent)
{
    if (m_isClosing) return;
    m_isClosing = true;
    m_consent = consent;
    PlayClosingAnimation();
}

void PersonalizedAdsPopup::OnAnimationEnded()
{
    if (m_isClosing) Close(m_consent);
}
}  // namespace Orvane::UserConsent

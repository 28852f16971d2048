#include "UserConsentModule/LegalTermsPopup.h"

namespace Orvane::UserConsent
{
void LegalTermsPopup::OnAcceptButtonPressed()
{
    if (m_isClosing) return;
    m_isClosing = true;
    PlayClosingAnimation();
}

void LegalTermsPopup::OnAnimationEnded()
{
    if (m_isClosing) Close(EConsent::ACCEPT);
}
}  // namespace Orvane::UserConsent

#include "UserConsentModule/LegalTermsPopup.h"

namespace Orvane::UserConsent
{
void LegalTermsPopup::OnAcceptButtonPressed()
{
    // A press while closing plays the close again from its start; once closed, the answer is given.
    if (isClosed()) return;
    m_isClosing = true;
    PlayClosingAnimation();
}

void LegalTermsPopup::OnAnimationEnded()
{
    if (m_isClosing) Close(EConsent::ACCEPT);
}
void LegalTermsPopup::RemapReferences(const Engine::ObjectRemap& remap)
{
    AUserConsentPopup::RemapReferences(remap);
    Remap(m_acceptButton, remap);
}

void LegalTermsPopup::OnEnable()
{
    Listen(m_acceptButton, [this] { OnAcceptButtonPressed(); });
}

void LegalTermsPopup::OnDisable()
{
    Unlisten(m_acceptButton);
}
}  // namespace Orvane::UserConsent

#pragma once

#include "UserConsentModule/AUserConsentPopup.h"

namespace Orvane::UserConsent
{
/// The legal-terms popup: one accept button; it closes once the closing animation has played.
class LegalTermsPopup : public AUserConsentPopup
{
public:
    LegalTermsPopup() = default;
    LegalTermsPopup(const LegalTermsPopup& other) : AUserConsentPopup(other) {}

    bool isClosing() const { return m_isClosing; }

    /// Bound to the accept button. Presses while the popup is closing are ignored.
    void OnAcceptButtonPressed();
    /// The end of the opening clip does nothing; the end of the closing one closes with ACCEPT.
    void OnAnimationEnded() override;

private:
    bool m_isClosing = false;
};
}  // namespace Orvane::UserConsent

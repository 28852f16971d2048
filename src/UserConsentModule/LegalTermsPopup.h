#pragma once

#include "UserConsentModule/AUserConsentPopup.h"

namespace Orvane::UserConsent
{
/// The legal-terms popup: one accept button; it closes once the closing animation has played.
class LegalTermsPopup : public AUserConsentPopup
{
public:
    LegalTermsPopup() = default;
    LegalTermsPopup(const LegalTermsPopup& other)
        : AUserConsentPopup(other), m_acceptButton{other.m_acceptButton.button}
    {
    }

    /// The button of the popup's tree that accepts; listened to while the popup is enabled.
    void SetAcceptButton(Engine::Button* button) { m_acceptButton.button = button; }

    bool isClosing() const { return m_isClosing; }

    /// Bound to the accept button. A press while the popup is closing plays the close again from its
    /// start; presses after it closed are ignored.
    void OnAcceptButtonPressed();
    /// The end of the opening clip does nothing; the end of the closing one closes with ACCEPT.
    void OnAnimationEnded() override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding m_acceptButton;
    bool m_isClosing = false;
};
}  // namespace Orvane::UserConsent

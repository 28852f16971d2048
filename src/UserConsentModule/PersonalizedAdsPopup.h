#pragma once

#include "UserConsentModule/AUserConsentPopup.h"

namespace Orvane::UserConsent
{
/// The personalised-ads popup: accept, deny and cancel buttons. The first press decides the answer;
/// the popup closes with it once the closing animation has played.
class PersonalizedAdsPopup : public AUserConsentPopup
{
public:
    PersonalizedAdsPopup() = default;
    PersonalizedAdsPopup(const PersonalizedAdsPopup& other) : AUserConsentPopup(other) {}

    bool isClosing() const { return m_isClosing; }

    void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
    void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
    void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
    void OnAnimationEnded() override;

private:
    /// Presses while the popup is closing are ignored: a second tap must neither change the answer
    /// nor restart the closing animation.
    void OnButtonPressed(EConsent consent);

    bool m_isClosing = false;
    EConsent m_consent = EConsent::CANCEL;
};
}  // namespace Orvane::UserConsent

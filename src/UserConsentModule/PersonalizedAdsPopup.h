#pragma once

#include "UserConsentModule/AUserConsentPopup.h"

namespace Orvane::UserConsent
{
/// The personalised-ads popup: accept, deny and cancel buttons. The latest press before the popup has
/// closed is the answer; the popup closes with it once the closing animation has played.
class PersonalizedAdsPopup : public AUserConsentPopup
{
public:
    PersonalizedAdsPopup() = default;
    PersonalizedAdsPopup(const PersonalizedAdsPopup& other)
        : AUserConsentPopup(other),
          m_acceptButton{other.m_acceptButton.button},
          m_denyButton{other.m_denyButton.button},
          m_cancelButton{other.m_cancelButton.button}
    {
    }

    /// Buttons of the popup's tree; each is listened to while the popup is enabled.
    void SetAcceptButton(Engine::Button* button) { m_acceptButton.button = button; }
    void SetDenyButton(Engine::Button* button) { m_denyButton.button = button; }
    void SetCancelButton(Engine::Button* button) { m_cancelButton.button = button; }

    bool isClosing() const { return m_isClosing; }

    void OnAcceptButtonPressed() { OnButtonPressed(EConsent::ACCEPT); }
    void OnDenyButtonPressed() { OnButtonPressed(EConsent::DENY); }
    void OnCancelButtonPressed() { OnButtonPressed(EConsent::CANCEL); }
    void OnAnimationEnded() override;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A press while the popup is closing takes the new answer and plays the close again from its start,
    /// so the popup closes with the player's latest choice; presses after it closed are ignored.
    void OnButtonPressed(EConsent consent);

    ButtonBinding m_acceptButton;
    ButtonBinding m_denyButton;
    ButtonBinding m_cancelButton;
    bool m_isClosing = false;
    EConsent m_consent = EConsent::CANCEL;
};
}  // namespace Orvane::UserConsent

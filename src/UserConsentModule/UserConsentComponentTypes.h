#pragma once

namespace Orvane::UserConsent
{
/// Makes the module's components known to object templates under their class names: "LegalTermsPopup"
/// and "PersonalizedAdsPopup" (fields "m_animation": the PopupAnimation, and the buttons), and
/// "PopupAnimation". The module registers them when it is created; registering again changes nothing.
class UserConsentComponentTypes
{
public:
    UserConsentComponentTypes() = delete;

    static void Register();
};
}  // namespace Orvane::UserConsent

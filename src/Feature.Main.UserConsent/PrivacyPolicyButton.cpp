#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"

#include "UserConsentModule/UserConsentModule.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
std::string PrivacyPolicyButton::PrivacyPolicyURL()
{
    return Orvane::UserConsent::UserConsentModule::settings().privacyPolicyUrl();
}
}  // namespace Quillfen::Common::Scripts::UI::Popups

#include "Feature.Main.UserConsent/TermsOfServiceButton.h"

#include "UserConsentModule/UserConsentModule.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
std::string TermsOfServiceButton::TermsOfServiceURL()
{
    return Orvane::UserConsent::UserConsentModule::settings().termsOfServiceUrl();
}
}  // namespace Quillfen::Common::Scripts::UI::Popups

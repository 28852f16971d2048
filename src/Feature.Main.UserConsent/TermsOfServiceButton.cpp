/*
 * Nothing is kept between calls: each click reads the setting again and checks again that a
 * shipped document exists.
 */
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"

#include "Feature.Main.UserConsent/LegalDocumentAddress.h"
#include "UserConsentModule/UserConsentModule.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
std::string TermsOfServiceButton::TermsOfServiceURL()
{
    return LegalDocumentAddress::Resolve(
        Orvane::UserConsent::UserConsentModule::settings().termsOfServiceUrl());
}
}  // namespace Quillfen::Common::Scripts::UI::Popups

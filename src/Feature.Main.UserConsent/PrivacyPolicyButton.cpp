/*
 * Reads the setting and resolves it anew on each call, so a changed setting takes effect at the
 * next click.
 */
#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"

#include "Feature.Main.UserConsent/LegalDocumentAddress.h"
#include "UserConsentModule/UserConsentModule.h"

namespace Quillfen::Common::Scripts::UI::Popups
{
std::string PrivacyPolicyButton::PrivacyPolicyURL()
{
    return LegalDocumentAddress::Resolve(
        Orvane::UserConsent::UserConsentModule::settings().privacyPolicyUrl());
}
}  // namespace Quillfen::Common::Scripts::UI::Popups

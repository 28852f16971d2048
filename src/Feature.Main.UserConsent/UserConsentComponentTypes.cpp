/*
 * Ties the names used in popup templates to component types and their setters. Both link
 * components take their setters from LegalLinkButton, so their registrations differ only in type
 * name and button field.
 */
#include "Feature.Main.UserConsent/UserConsentComponentTypes.h"

#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"
#include "UserConsentModule/UserConsentComponentTypes.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Feature::Main::UserConsent
{
void RegisterComponentTypes()
{
    using Engine::ComponentRegistry;
    using Engine::Field;
    using Quillfen::Common::Scripts::UI::Popups::LegalLinkButton;
    using Quillfen::Common::Scripts::UI::Popups::PrivacyPolicyButton;
    using Quillfen::Common::Scripts::UI::Popups::TermsOfServiceButton;

    // The popup templates name the module's components next to the links.
    Orvane::UserConsent::UserConsentComponentTypes::Register();
    // The strings must match the templates letter for letter. SetButton may run on a component
    // that is already active; it then moves the click handler to the new button.
    ComponentRegistry::Register<PrivacyPolicyButton>(
        "PrivacyPolicyButton", Field("_privacyPolicyButton", &LegalLinkButton::SetButton),
        Field("addressText", &LegalLinkButton::SetAddressText));
    ComponentRegistry::Register<TermsOfServiceButton>(
        "TermsOfServiceButton", Field("_termsOfServiceButton", &LegalLinkButton::SetButton),
        Field("addressText", &LegalLinkButton::SetAddressText));
}
}  // namespace Feature::Main::UserConsent

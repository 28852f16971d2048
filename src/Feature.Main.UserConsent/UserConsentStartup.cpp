/*
 * Makes the consent components known to templates and gives StartupComponents a callback that adds
 * UserConsentInitialization to the object it receives. Registering does not start the consent
 * flow; that begins when the engine starts the added component.
 */
#include "Feature.Main.UserConsent/UserConsentStartup.h"

#include "Feature.Main.UserConsent/PrivacyPolicyButton.h"
#include "Feature.Main.UserConsent/TermsOfServiceButton.h"
#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "Feature.Main/StartupComponents.h"
#include "UserConsentModule/UserConsentComponentTypes.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Feature::Main::UserConsent
{
void RegisterStartup()
{
    using Engine::ComponentRegistry;
    using Engine::Field;
    using Quillfen::Common::Scripts::UI::Popups::LegalLinkButton;
    using Quillfen::Common::Scripts::UI::Popups::PrivacyPolicyButton;
    using Quillfen::Common::Scripts::UI::Popups::TermsOfServiceButton;

    // The popup templates name the module's components next to the links.
    Orvane::UserConsent::UserConsentComponentTypes::Register();
    // The setters belong to the shared base class, so both buttons get the same listening and
    // fallback label.
    ComponentRegistry::Register<PrivacyPolicyButton>(
        "PrivacyPolicyButton", Field("_privacyPolicyButton", &LegalLinkButton::SetButton),
        Field("addressText", &LegalLinkButton::SetAddressText));
    ComponentRegistry::Register<TermsOfServiceButton>(
        "TermsOfServiceButton", Field("_termsOfServiceButton", &LegalLinkButton::SetButton),
        Field("addressText", &LegalLinkButton::SetAddressText));

    // The first name is the key in StartupComponents, the second the component type of this
    // namespace. The callback captures nothing, so it can be run long after this function has
    // returned.
    Feature::Implementations::Main::StartupComponents::Register(
        Feature::Implementations::Main::StartupComponents::UserConsentInitialization,
        [](Engine::GameObject& object) { object.AddComponent<UserConsentInitialization>(); });
}
}  // namespace Feature::Main::UserConsent

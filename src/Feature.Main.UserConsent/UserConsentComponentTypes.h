#pragma once

namespace Feature::Main::UserConsent
{
/// Lets templates name the consent popups' components: the module's own, "PrivacyPolicyButton" and
/// "TermsOfServiceButton". Calling again changes nothing.
void RegisterComponentTypes();
}  // namespace Feature::Main::UserConsent

#pragma once

namespace Feature::Main::UserConsent
{
/// Hooks the consent start-up into the game: the root controller's "UserConsentInitialization" object
/// gets the UserConsentInitialization component, and templates can name "PrivacyPolicyButton" and
/// "TermsOfServiceButton". Call once before the entry component starts; calling again changes nothing.
void RegisterStartup();
}  // namespace Feature::Main::UserConsent

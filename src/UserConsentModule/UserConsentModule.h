#pragma once

#include <memory>

#include "UserConsentModule/AAdvertisingIdentifier.h"
#include "UserConsentModule/LegalTerms.h"
#include "UserConsentModule/PersonalizedAds.h"
#include "UserConsentModule/UserConsentSettings.h"

namespace Orvane::UserConsent
{
/// The module's entry point. On first use it loads the settings asset and creates, in this order, the
/// legal terms, the personalised ads and the platform's advertising identifier (which queries the
/// platform at once, synchronously).
class UserConsentModule
{
public:
    UserConsentModule() = delete;

    /// Creates the module now rather than on first use.
    static void Initialize();

    static LegalTerms& legalTerms();
    static PersonalizedAds& personalizedAds();
    static AAdvertisingIdentifier& advertisingIdentifier();
    static UserConsentSettings& settings();

    /// Creates the module from the given parts (tests, tools); a null identifier makes the platform's.
    static void InitializeWith(std::unique_ptr<UserConsentSettings> settings,
                               std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier = nullptr);
};
}  // namespace Orvane::UserConsent

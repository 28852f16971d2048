/*
 * Keeps one instance of the module in a slot owned by the engine runtime and hands out references
 * to its parts. Every accessor goes through Get(), which builds the instance from the settings
 * asset when the slot is empty; InitializeWith() fills the slot from given parts instead.
 */
#include "UserConsentModule/UserConsentModule.h"

#include "UserConsentModule/GAID.h"
#include "UserConsentModule/UserConsentComponentTypes.h"
#include "engine/Runtime.h"

namespace Orvane::UserConsent
{
namespace
{
// Members are destroyed in reverse order, so the settings, declared first, outlive the consent
// areas that were constructed with a reference to them.
struct Instance
{
    std::unique_ptr<UserConsentSettings> settings;
    std::unique_ptr<LegalTerms> legalTerms;
    std::unique_ptr<PersonalizedAds> personalizedAds;
    std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier;
};

struct Slot
{
    std::unique_ptr<Instance> instance;
};

// The module belongs to the running engine and ends with it.
std::unique_ptr<Instance>& Current()
{
    return Engine::Runtime::Owned<Slot>().instance;
}

std::unique_ptr<Instance> Create(std::unique_ptr<UserConsentSettings> settings,
                                 std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier)
{
    // The popup templates name the module's components.
    UserConsentComponentTypes::Register();
    auto instance = std::make_unique<Instance>();
    // The settings must be in place before the next two lines, which dereference them.
    instance->settings = std::move(settings);
    instance->legalTerms = std::make_unique<LegalTerms>(*instance->settings);
    instance->personalizedAds = std::make_unique<PersonalizedAds>(*instance->settings);
    // The desktop build stands in for Android.
    instance->advertisingIdentifier =
        advertisingIdentifier ? std::move(advertisingIdentifier) : std::make_unique<GAID>();
    return instance;
}

Instance& Get()
{
    auto& instance = Current();
    // If loading or creating throws, the slot stays empty and the next call tries again.
    if (!instance) instance = Create(UserConsentSettings::Load(), nullptr);
    return *instance;
}
}  // namespace

void UserConsentModule::Initialize()
{
    Get();
}

LegalTerms& UserConsentModule::legalTerms()
{
    return *Get().legalTerms;
}

PersonalizedAds& UserConsentModule::personalizedAds()
{
    return *Get().personalizedAds;
}

AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier()
{
    return *Get().advertisingIdentifier;
}

UserConsentSettings& UserConsentModule::settings()
{
    return *Get().settings;
}

void UserConsentModule::InitializeWith(std::unique_ptr<UserConsentSettings> settings,
                                       std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier)
{
    // Null settings give a default-constructed object, without reading the asset. The new instance
    // is complete before it replaces an earlier one, whose destruction leaves references from the
    // accessors dangling.
    Current() = Create(settings ? std::move(settings) : std::make_unique<UserConsentSettings>(),
                       std::move(advertisingIdentifier));
}
}  // namespace Orvane::UserConsent

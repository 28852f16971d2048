#pragma once

#include "AnalyticsModule/AnalyticsModule.h"
#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "UserConsentModule/UserConsentModule.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"

namespace TestSupport
{
/// Forgets what the consent and analytics modules keep for the whole process (the modules, the settings
/// loader, the trackers, the attribution client, the loaded assets), so the next test starts them afresh.
/// Header only: for the test programs that link both modules.
inline void ForgetStartupModules()
{
    Orvane::UserConsent::UserConsentModule::Reset();
    Orvane::Analytics::AnalyticsModule::ResetForTests();
    Orvane::Analytics::AnalyticsModuleSettings::SetLoader(nullptr);
    Orvane::Analytics::TrackerRegistry::Reset();
    Engine::Vendor::Attribution::AttributionSdk::Reset();
    Engine::AssetLoader::Clear();
}
}  // namespace TestSupport

#pragma once

#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"

namespace TestSupport
{
/// Forgets what the consent and analytics start-ups leave for the whole process beyond the Runtime (the
/// settings loader, the attribution client, the loaded assets), so the next test starts them afresh. Header
/// only: for the test programs that link both modules.
inline void ForgetStartupModules()
{
    Orvane::Analytics::AnalyticsModuleSettings::SetLoader(nullptr);
    Engine::Vendor::Attribution::AttributionSdk::Reset();
    Engine::AssetLoader::Clear();
}
}  // namespace TestSupport

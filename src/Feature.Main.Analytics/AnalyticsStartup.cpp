/*
 * Passes the file path straight to the attribution client, whose errors reach the caller
 * unchanged.
 */
#include "Feature.Main.Analytics/AnalyticsStartup.h"

#include "engine/Vendor/Attribution/AttributionSdk.h"

namespace Feature::Main::Analytics
{
void SetAttributionFile(const std::filesystem::path& file)
{
    Engine::Vendor::Attribution::AttributionSdk::DeliverFromFile(file);
}
}  // namespace Feature::Main::Analytics

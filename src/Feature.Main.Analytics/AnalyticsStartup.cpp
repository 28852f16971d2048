#include "Feature.Main.Analytics/AnalyticsStartup.h"

#include "Feature.Main.Analytics/AnalyticsInitialization.h"
#include "Feature.Main/StartupComponents.h"
#include "engine/GameObject.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"

namespace Feature::Main::Analytics
{
void RegisterStartup()
{
    Feature::Implementations::Main::StartupComponents::Register(
        Feature::Implementations::Main::StartupComponents::AnalyticsInitialization,
        [](Engine::GameObject& object) { object.AddComponent<AnalyticsInitialization>(); });
}

void SetAttributionFile(const std::filesystem::path& file)
{
    Engine::Vendor::Attribution::AttributionSdk::DeliverFromFile(file);
}
}  // namespace Feature::Main::Analytics

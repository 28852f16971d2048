/*
 * Stands in for the product-analytics adapter when it is switched off, logging only the skipped
 * start.
 */
#include "AnalyticsModule/Adapters/AmplitudeAdapterDisabled.h"

#include "AnalyticsModule/AnalyticsDebug.h"

namespace Orvane::Analytics
{
void AmplitudeAdapterDisabled::Initialize()
{
    AnalyticsDebug::Log("Skipping Amplitude Initialization");
}
}  // namespace Orvane::Analytics

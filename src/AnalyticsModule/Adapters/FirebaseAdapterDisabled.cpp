/*
 * Stands in for the app-analytics adapter when it is switched off: the start is logged, and each
 * event produces a warning with its name and is then dropped.
 */
#include "AnalyticsModule/Adapters/FirebaseAdapterDisabled.h"

#include "AnalyticsModule/AnalyticsDebug.h"

namespace Orvane::Analytics
{
void FirebaseAdapterDisabled::Initialize()
{
    AnalyticsDebug::Log("Skipping Firebase Initialization");
}

void FirebaseAdapterDisabled::TrackEvent(const std::string& eventName, const ObjectMap& /*eventData*/)
{
    AnalyticsDebug::LogWarning("Trying to log events to Firebase, but Firebase is disabled! :: Event: " +
                               eventName);
}
}  // namespace Orvane::Analytics

/*
 * Logs the start and remembers event names while the state of the dependencies is unknown.
 */
#include "AnalyticsModule/Adapters/FirebaseAdapterEnabled.h"

#include "AnalyticsModule/AnalyticsDebug.h"

namespace Orvane::Analytics
{
void FirebaseAdapterEnabled::Initialize()
{
    AnalyticsDebug::Log("Initialize Firebase");
}

void FirebaseAdapterEnabled::TrackEvent(const std::string& eventName, const ObjectMap& /*eventData*/)
{
    // Once the state is known, whether true or false, nothing more is remembered.
    if (m_hasDependenciesOk.has_value()) return;
    m_eventsToTrack.push_back({eventName});
}
}  // namespace Orvane::Analytics

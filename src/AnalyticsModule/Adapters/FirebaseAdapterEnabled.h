#pragma once

#include "AnalyticsModule/Adapters/IFirebaseAdapter.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// No client of the app-analytics service exists in this build. Until its dependencies are known to be
/// present, events are remembered by name for a client to send.
class FirebaseAdapterEnabled final : public IFirebaseAdapter
{
public:
    struct FirebaseEventCache
    {
        std::string eventName;
    };

    /// Whether the service's dependencies were found; nothing in this build finds out.
    std::optional<bool> m_hasDependenciesOk;

    void Initialize() override;
    void TrackEvent(const std::string& eventName, const ObjectMap& eventData) override;
    const std::vector<FirebaseEventCache>& eventsToTrack() const { return m_eventsToTrack; }

private:
    std::vector<FirebaseEventCache> m_eventsToTrack;
};
}  // namespace Orvane::Analytics

#pragma once

#include "AnalyticsModule/ETrackingEndpoint.h"
#include "AnalyticsModule/ObjectMap.h"
#include "AnalyticsModule/Trackers/AtomicMulticast.h"
#include "AnalyticsModule/Trackers/EProgressionEvent.h"
#include "AnalyticsModule/Trackers/SessionInterruptionToken.h"
#include "AnalyticsModule/UserData/AUserData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvane::Analytics
{
/// A source of analytics events and of user data attached to every event. Derive from
/// `AScriptableTrackerOf<YourUserData>` (or `NoUserDataScriptableTracker`), list the tracker in the analytics
/// settings, and raise events through the protected Track operations; they reach the analytics module once it
/// is initialised. Trackers are shared assets: one instance per name (see TrackerRegistry).
class AScriptableTracker
{
public:
    using EventTracked =
        AtomicMulticast<const std::string& /*eventName*/, const ObjectMap* /*eventData*/, ETrackingEndpoint>;
    using RevenueTracked =
        AtomicMulticast<const std::string& /*itemId*/, std::int32_t /*quantity*/, float /*priceInUsd*/>;
    using AdRevenueTracked =
        AtomicMulticast<std::optional<double> /*revenue*/, const std::string& /*adRevenueNetwork*/,
                        const std::string& /*adRevenueUnit*/, const std::string& /*adRevenuePlacement*/,
                        ETrackingEndpoint>;

    // The module's hooks into every tracker. Only the analytics module (and tests standing in for it)
    // registers on them.
    static RevenueTracked onRevenueTracked;
    static EventTracked onEventTracked;
    static AdRevenueTracked onAdRevenueTracked;

    virtual ~AScriptableTracker() = default;

    /// Trackers run in ascending order for every event.
    virtual std::int32_t executionOrder() const { return 0; }
    /// The tracker's persisted record (loaded on first use).
    virtual AUserData& GetUserData() = 0;
    /// Called by the module after the session has started.
    virtual void Initialize() = 0;
    virtual void OnBeforeTrackEvent(const std::string& /*eventName*/) {}
    /// May add entries to, or replace entries of, every tracked event's data.
    virtual void PopulateExtraEventData(const std::string& /*eventName*/, ObjectMap& /*eventData*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    SessionInterruptionToken& interruptionToken() noexcept { return m_interruptionToken; }
    const SessionInterruptionToken& interruptionToken() const noexcept { return m_interruptionToken; }

    /// The tracker's class name without namespace, as error lines name it.
    std::string ClassName() const;

protected:
    /// `eventData` may be null (an event without data); it is read during the call only.
    void TrackEvent(const std::string& eventName, const ObjectMap* eventData, ETrackingEndpoint endPoint);
    void TrackRevenue(const std::string& itemId, std::int32_t quantity, float priceInUsd);
    void TrackAdRevenue(std::optional<double> revenue, const std::string& adRevenueNetwork,
                        const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                        ETrackingEndpoint endPoint);
    /// Sent to the attribution service under the milestone's name.
    void TrackProgressionEvent(EProgressionEvent progressionEvent, const ObjectMap* callbackParameters);

private:
    void LogNotInitialized() const;

    SessionInterruptionToken m_interruptionToken;
};
}  // namespace Orvane::Analytics

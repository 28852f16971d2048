#pragma once

// The analytics module: sessions, user data and events of every tracker, held until the attribution service
// has told where the install came from, then forwarded to the services.
//
// Use:
//   1. List the trackers in assets/resources/Analytics/Settings.json; trackers of other modules register
//      their name with TrackerRegistry before the module initialises.
//   2. Give the module the platform's advertising identifier:
//        AnalyticsModule::SetAdvertisingIdentifierSource([] { return
//        consent.advertisingIdentifier().GetAsync(); });
//   3. co_await AnalyticsModule::Initialize();  — never fails; completes once events can be sent.
//   4. Raise events from a tracker (derive from AScriptableTrackerOf<YourUserData>) with its protected
//      TrackEvent / TrackRevenue / TrackAdRevenue / TrackProgressionEvent.

#include "AnalyticsModule/Adapters/IAdjustAdapter.h"
#include "AnalyticsModule/Adapters/IAmplitudeAdapter.h"
#include "AnalyticsModule/Adapters/IFirebaseAdapter.h"
#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "AnalyticsModule/ETrackingEndpoint.h"
#include "AnalyticsModule/InstallParameters/IAttributionData.h"
#include "AnalyticsModule/ObjectMap.h"
#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"
#include "engine/Component.h"
#include "tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Analytics
{
class AnalyticsModuleTracker;
class InstallParameters;

class AnalyticsModule final : public Engine::Component
{
public:
    /// An event raised while no session was open; kept in memory until one opens.
    struct EventCache
    {
        std::string eventName;
        std::optional<ObjectMap> eventData;
        ETrackingEndpoint endPoint;
    };

    using AdvertisingIdentifierSource = std::function<Tasks::Task<std::string>()>;

    /// Starts the module once per run. The task completes when initialisation has finished, successfully or
    /// not (failures are logged, never thrown), and not before events can be sent: at once when the install
    /// parameters arrived in an earlier run, else when they arrive or their wait times out.
    static Tasks::Task<void> Initialize(std::optional<std::string> customUserId = std::nullopt);
    static bool isInitialized();

    /// Called with the address of every deferred deep link the attribution service reports.
    static std::function<void(const std::string&)> DeferredDeeplinkReceived;

    /// Where initialisation reads the advertising identifier from (the consent module's). Without one the
    /// identifier is empty, with a logged warning.
    static void SetAdvertisingIdentifierSource(AdvertisingIdentifierSource source);

    /// The user data of every tracker plus the install parameters. The same map every call; empty (with an
    /// error logged) before initialisation.
    static const ObjectMap& GetAllUserData();
    /// The value under `key`, or nullptr (logged) when no tracker provides it.
    static const Value* GetUserData(const std::string& key);

    /// The settings loaded at initialisation; nullptr before.
    static std::shared_ptr<const AnalyticsModuleSettings> settings();

    /// The running instance, nullptr before Initialize.
    static AnalyticsModule* instance();

    std::size_t pendingEventCount() const { return m_eventsToTrack ? m_eventsToTrack->Count() : 0; }
    const InstallParameters* installParameters() const { return m_installParameters.get(); }

    AnalyticsModule();
    ~AnalyticsModule() override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static Tasks::Task<void> InternalInitialize(std::optional<std::string> customUserId);
    Tasks::Task<void> InitializeInstance(std::optional<std::string> customUserId);

    void OnEvenTracked(const std::string& eventName, const ObjectMap* eventData, ETrackingEndpoint endPoint);
    void TrackEvent(const std::string& eventName, const ObjectMap* eventData, ETrackingEndpoint endPoint);
    void InternalTrackEvent(const std::string& eventName, ObjectMap& userDataDict, const ObjectMap& eventData,
                            ETrackingEndpoint endPoint);
    void TrackRevenue(const std::string& itemId, std::int32_t quantity, float priceInUSD);
    void OnAdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                            const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                            ETrackingEndpoint endPoint);
    void OnAdjustAttributionChanged(const IAttributionData& attribution);
    void OnAdjustDeferredDeeplinkReceived(const std::string& deeplinkUrl);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void UnregisterHandlers();
    static const std::string& LogDictionary(const ObjectMap& map);

    std::vector<EventCache> m_eventsBeforeSession;
    std::unique_ptr<TrackEventCacheDataQueue> m_eventsToTrack;
    ObjectMap m_eventDataDict{1};
    ObjectMap m_userDataDict{1};
    // Maps a pending event is rebuilt into when it leaves the queue.
    ObjectMap m_pendingEventData;
    ObjectMap m_pendingUserData;
    std::unique_ptr<IAmplitudeAdapter> m_amplitude;
    std::unique_ptr<IFirebaseAdapter> m_firebase;
    std::unique_ptr<IAdjustAdapter> m_adjust;
    std::shared_ptr<InstallParameters> m_installParameters;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::shared_ptr<AScriptableTracker>> m_trackers;
    bool m_isApplicationPaused = false;
    std::string m_logLine;

    std::uint64_t m_revenueHandler = 0;
    std::uint64_t m_eventHandler = 0;
    std::uint64_t m_adRevenueHandler = 0;
    std::uint64_t m_pauseHandler = 0;
    std::uint64_t m_quitHandler = 0;
};
}  // namespace Orvane::Analytics

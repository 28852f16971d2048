#pragma once

#include "AnalyticsModule/Adapters/IAdjustAdapter.h"
#include "AnalyticsModule/InstallParameters/IAttributionData.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Vendor::Attribution
{
struct AttributionRecord;
}

namespace Orvane::Analytics
{
class AnalyticsModuleSettings;
class AnalyticsModuleTracker;

/// The attribution service through its client. Events go out with their data as callback parameters;
/// progression events go out at most once per install and only in the first days; attributions are handed
/// to the module one at a time on the main thread; the wait for the first one times out after the settings'
/// whole seconds.
class AdjustAdapterEnabled final : public IAdjustAdapter
{
public:
    static constexpr const char* PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";
    /// A progression event is sent only while the install is at most this many days old.
    static constexpr int MaxProgressionDay = 3;

    using AttributionChanged = std::function<void(const IAttributionData&)>;

    AdjustAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                         std::shared_ptr<AnalyticsModuleTracker> analyticsTracker,
                         AttributionChanged onAttributionChanged);
    ~AdjustAdapterEnabled() override;

    /// Throws std::out_of_range for an environment or log level outside its enumeration.
    void Initialize(const std::shared_ptr<InstallParameters>& installParameters) override;
    void TrackEvent(const std::string& eventName, const ObjectMap& parameters) override;
    void AdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                          const std::string& adRevenueUnit, const std::string& adRevenuePlacement) override;

    const std::vector<std::string>& progressionEventsTracked() const { return m_progressionEventsTracked; }

private:
    /// What the waiting coroutines share with the adapter; they outlive neither it nor the application.
    struct Relay
    {
        AttributionChanged onAttributionChanged;
        Tasks::TaskCompletionSource<std::shared_ptr<IAttributionData>> attributionChangedCompletion;
        float simulateDelaySeconds = 0.0f;
        bool alive = true;
    };

    static Tasks::Task<void> CheckForAttributionTimeout(std::shared_ptr<Relay> relay, int milliseconds,
                                                        std::shared_ptr<InstallParameters> installParameters);
    static Tasks::Task<void> SynchronizeAttributionChangedWithMainThread(std::shared_ptr<Relay> relay);
    static void AttributionChangedDelegate(const std::shared_ptr<Relay>& relay,
                                           const Engine::Vendor::Attribution::AttributionRecord& attribution);
    bool MaySend(const std::string& eventName, bool isProgressionEvent) const;

    std::shared_ptr<const AnalyticsModuleSettings> m_settings;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::string> m_progressionEventsTracked;
    std::shared_ptr<Relay> m_relay;
    std::string m_parameterText;
};
}  // namespace Orvane::Analytics

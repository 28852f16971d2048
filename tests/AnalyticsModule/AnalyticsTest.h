/*
 * Shared base of the analytics tests: a tracker that raises events on request and a fixture that
 * supplies settings, trackers and an advertising identifier. A test adjusts settings first and
 * starts the module afterwards, as the loader copies them when it is called. Results can be seen
 * from two sides: raised holds what trackers emitted once RecordRaisedEvents was called, and
 * SentEvents recovers from the log what the module passed on.
 */
#pragma once

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/AnalyticsModule.h"
#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "AnalyticsModule/Trackers/NoUserDataScriptableTracker.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"
#include "support/HeadlessTest.h"

#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTests
{
using namespace Orvane::Analytics;

/// A game-side tracker that raises whatever the test asks.
class ProbeTracker : public NoUserDataScriptableTracker
{
public:
    void Raise(const std::string& name, const ObjectMap* data = nullptr,
               ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE)
    {
        // Goes through the inherited TrackEvent, so the event takes the same path as one from a
        // game tracker.
        TrackEvent(name, data, endPoint);
    }
    void RaiseProgression(EProgressionEvent progression) { TrackProgressionEvent(progression, nullptr); }
    void RaiseRevenue(const std::string& itemId, std::int32_t quantity, float price)
    {
        TrackRevenue(itemId, quantity, price);
    }
    void RaiseAdRevenue(std::optional<double> revenue, ETrackingEndpoint endPoint)
    {
        // The texts are fixed; only the revenue and the endpoint matter to the tests.
        TrackAdRevenue(revenue, "network", "unit", "placement", endPoint);
    }
};

/// One event as a tracker raised it.
struct RaisedEvent
{
    std::string name;
    ObjectMap data;
    ETrackingEndpoint endPoint;
};

/// A fresh module world per test: settings from the test, an empty tracker registry, the attribution client
/// forgotten, and the UTC clock moving with engine time.
class AnalyticsTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        TrackerRegistry::Register("ProbeTracker", [] { return std::make_shared<ProbeTracker>(); });
        settings = std::make_shared<AnalyticsModuleSettings>();
        AnalyticsModuleSettings::SetLoader(
            [this]
            {
                // A copy, so that filling in the trackers leaves the test's own settings object as
                // it is.
                auto copy = std::make_shared<AnalyticsModuleSettings>(*settings);
                copy->trackers = {TrackerRegistry::Get("AnalyticsModuleTracker"),
                                  TrackerRegistry::Get("ProbeTracker")};
                return copy;
            });
        AnalyticsModule::SetAdvertisingIdentifierSource([]() -> Tasks::Task<std::string>
                                                        { co_return "ad-id-1"; });
    }

    void TearDown() override
    {
        // Has to come before the base tear-down and the end of the fixture, because the recorder's
        // handler captures this.
        StopRecording();
        HeadlessTest::TearDown();
    }

    ProbeTracker& probe() { return static_cast<ProbeTracker&>(*TrackerRegistry::Get("ProbeTracker")); }

    /// Records every event any tracker raises (in addition to the module's own handler).
    void RecordRaisedEvents()
    {
        // Only one handler id is kept, so call StopRecording before recording a second time.
        m_recorder = AScriptableTracker::onEventTracked.Add(
            [this](const std::string& name, const ObjectMap* data, ETrackingEndpoint endPoint) {
                // Copies the map, because a tracker may clear and refill the one behind the
                // pointer for its next event. A null pointer is recorded as an empty map.
                raised.push_back({name, data ? *data : ObjectMap{}, endPoint});
            });
    }
    void StopRecording()
    {
        // An id of 0 means that nothing is being recorded, which makes repeated calls harmless.
        if (m_recorder != 0) AScriptableTracker::onEventTracked.Remove(m_recorder);
        m_recorder = 0;
    }
    std::vector<std::string> RaisedNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : raised) names.push_back(event.name);
        return names;
    }

    /// "ENDPOINT:name" of every event the module handed to a service, in order (read from its log).
    std::vector<std::string> SentEvents()
    {
        const std::string marker = std::string(AnalyticsDebug::Prefix) + "InternalTrackEvent [";
        std::vector<std::string> sent;
        for (const auto& text : log().Texts(Engine::LogLevel::Info))
        {
            // With start position 0, rfind matches only at the beginning of the line.
            if (text.rfind(marker, 0) != 0) continue;
            // From "InternalTrackEvent [AMPLITUDE]: ONE" and a line break this takes "AMPLITUDE"
            // up to the bracket, skips the three characters "]: " and takes "ONE", giving
            // "AMPLITUDE:ONE". Without a line break end is npos, and substr runs to the end of the
            // text.
            const auto close = text.find("]: ", marker.size());
            const auto end = text.find('\n', close);
            sent.push_back(text.substr(marker.size(), close - marker.size()) + ":" +
                           text.substr(close + 3, end - close - 3));
        }
        return sent;
    }

    std::string Stored(const char* key) { return Engine::PlayerPrefs::GetString(key, ""); }

    std::shared_ptr<AnalyticsModuleSettings> settings;
    std::vector<RaisedEvent> raised;

private:
    std::uint64_t m_recorder = 0;
};
}  // namespace AnalyticsTests

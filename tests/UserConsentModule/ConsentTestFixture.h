#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsModule/ObjectMap.h"
#include "AnalyticsModule/Trackers/AScriptableTracker.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "UserConsentModule/IosDevice.h"
#include "UserConsentModule/UserConsentModule.h"
#include "engine/LogCapture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Vendor/Android/AndroidJavaRuntime.h"
#include "engine/Vendor/Ios/IosTrackingServices.h"

namespace ConsentTests
{
/// An analytics event as the analytics module would have received it.
struct RecordedEvent
{
    std::string name;
    Orvane::Analytics::ObjectMap data;
    Orvane::Analytics::ETrackingEndpoint endPoint;
};

/// An identifier whose platform answer the test sets; counts how often the platform is asked.
class FixedAdvertisingIdentifier final : public Orvane::UserConsent::AAdvertisingIdentifier
{
public:
    explicit FixedAdvertisingIdentifier(std::string platformAnswer = "38400000-8cf0-11bd-b23e-10b96e40000d",
                                        bool trackingAllowed = true)
        : answer(std::move(platformAnswer)), allowed(trackingAllowed)
    {
    }

    bool isTrackingAllowed() const override { return allowed; }
    Tasks::Task<void> RequestTrackingAuthorizationAsync() override { co_return; }

    std::string answer;
    bool allowed;
    int platformCalls = 0;

protected:
    Tasks::Task<std::string> GetInternal() override
    {
        ++platformCalls;
        co_return answer;
    }
};

/// A fresh runtime, empty player settings in a directory of the test's own, the platform stand-ins
/// restored, and every analytics event recorded (as if the analytics module were initialised).
class ConsentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("kk-consent-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_dataDir);
        runtime = std::make_unique<Engine::Runtime>();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(m_dataDir));
        Engine::PlayerPrefs::DeleteAll();
        RecordEvents();
    }

    void TearDown() override
    {
        StopRecordingEvents();
        Engine::AndroidJavaRuntime::Install(nullptr);
        Engine::IosTrackingServices::Install(nullptr);
        Orvane::UserConsent::IosDevice::SetProvider(nullptr);
        runtime.reset();
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(m_dataDir);
    }

    void RecordEvents()
    {
        m_handler = Orvane::Analytics::AScriptableTracker::onEventTracked.Add(
            [this](const std::string& name, const Orvane::Analytics::ObjectMap* data,
                   Orvane::Analytics::ETrackingEndpoint endPoint) {
                events.push_back({name, data ? *data : Orvane::Analytics::ObjectMap(), endPoint});
            });
    }

    void StopRecordingEvents()
    {
        if (m_handler != 0) Orvane::Analytics::AScriptableTracker::onEventTracked.Remove(m_handler);
        m_handler = 0;
    }

    /// Reopens the settings file, dropping whatever was set but not saved (a killed process).
    void ReopenPlayerPrefs() { ASSERT_TRUE(Engine::PlayerPrefs::Open(m_dataDir)); }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::LogCapture log{/*silenceStderr=*/true};
    std::vector<RecordedEvent> events;

private:
    std::filesystem::path m_dataDir;
    Orvane::Analytics::AScriptableTracker::EventTracked::HandlerId m_handler = 0;
};
}  // namespace ConsentTests

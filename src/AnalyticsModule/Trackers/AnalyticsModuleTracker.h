#pragma once

#include "AnalyticsModule/Trackers/AScriptableTrackerOf.h"
#include "AnalyticsModule/Trackers/AnalyticsModuleTrackerLogic.h"
#include "AnalyticsModule/UserData/AnalyticsUserData.h"

#include <climits>
#include <memory>
#include <optional>

namespace Orvane::Analytics
{
/// The module's own tracker: opens a session at launch and on resume after a long pause, closes it at quit,
/// and keeps the install cohort and the session counters. Always runs first.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData>
{
public:
    static constexpr const char* PlayerPrefsKey = "AnalyticsModule_User_Data";

    std::string playerPrefsKey() const override { return PlayerPrefsKey; }
    std::int32_t executionOrder() const override { return INT_MIN; }
    void Initialize() override {}
    /// Notes the moment of every tracked event and reports events raised outside a session.
    void OnBeforeTrackEvent(const std::string& eventName) override;

    bool hasOpenSession();
    std::int32_t daysAfterInstall();

    void StartSession();
    void PauseSession();
    void ResumeSession();
    /// One frame's seconds.
    void UpdateTimeSpentInGame(float deltaTime);
    void OnApplicationQuit();
    void OnInstallParametersReceived();
    void SetIDFA_GAID(const std::string& id);

    /// The record (loaded on first use); for the module and tests.
    AnalyticsUserData& record() { return userData(); }

private:
    void EndPreviousSessionIfAppropriate(bool bypassPauseThreshold);
    void EndSession(const ITimeProvider& timeProvider);
    AnalyticsModuleTrackerLogic& logic();
    float maxSessionPauseTime() const;

    std::unique_ptr<AnalyticsModuleTrackerLogic> m_logic;
};
}  // namespace Orvane::Analytics

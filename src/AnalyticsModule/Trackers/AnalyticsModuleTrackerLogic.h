#pragma once

#include "AnalyticsModule/Time/CustomTimeProvider.h"
#include "AnalyticsModule/Time/UtcNowProvider.h"
#include "AnalyticsModule/UserData/AnalyticsUserData.h"

#include <cstdint>

namespace Orvane::Analytics
{
/// Session arithmetic over the built-in tracker's record; made anew for every session.
class AnalyticsModuleTrackerLogic
{
public:
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData);

    /// Opens the session at the provider's time and updates the session and day counters; the session
    /// starts with no pause.
    void StartSession(const ITimeProvider& timeProvider);
    /// Adds one frame (seconds) to the time spent in game.
    void UpdateTimeSpentInGame(float deltaTime);
    /// Seconds from the session's start to the provider's time; never below 0.
    double CalculateSessionTime(const ITimeProvider& timeProvider) const;
    /// Seconds from the last pause (or the last tracked event, before any pause) to the provider's time.
    double CalculatePauseTime(const ITimeProvider& timeProvider) const;
    /// The packed moment of the last pause, or of the last tracked event before any pause.
    std::int64_t GetLastPausedTime() const;
    void PauseSession(const ITimeProvider& timeProvider);
    /// Forgets the last pause once the session has resumed from it, and saves the record.
    void ClearPause();
    void EndSession();
    void Save();

private:
    AnalyticsUserData& m_userData;
    /// Seconds of frame time in this session, with fraction.
    float m_internalTimeSpentInGame = 0.0f;
    std::int32_t m_timeSpentInGameOnSessionStart = 0;
};
}  // namespace Orvane::Analytics

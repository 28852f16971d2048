/*
 * Keeps the session counters and moments in a record owned by the caller. Moments are stored
 * packed and are unpacked before they are compared or subtracted, so the UTC flag never enters the
 * arithmetic. Opening a session and adding frame time change memory only and leave saving to the
 * caller, while pausing, clearing a pause and ending save at once.
 */
#include "AnalyticsModule/Trackers/AnalyticsModuleTrackerLogic.h"

namespace Orvane::Analytics
{
AnalyticsModuleTrackerLogic::AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
    : m_userData(userData), m_timeSpentInGameOnSessionStart(userData.timeSpentInGame)
{
}

void AnalyticsModuleTrackerLogic::StartSession(const ITimeProvider& timeProvider)
{
    m_userData.hasOpenSession = true;
    // A pause of an earlier session is no moment of this one.
    m_userData.hasPausedTime = false;
    const DateTime now = timeProvider.time();
    // The frame-time sum is not reset here, so a second session on the same object would count the
    // first one's seconds twice.
    m_timeSpentInGameOnSessionStart = m_userData.timeSpentInGame;
    m_userData.sessionCount += 1;

    // Must be read before the field is overwritten at the end of this method.
    const DateTime previous = DateTime::FromPacked(m_userData.lastSessionDateTime);
    // Days are UTC days: sessions at 23:59 and 00:01 count as two active days. The year is
    // compared too, since the same day number recurs each year.
    if (now.DayOfYear() != previous.DayOfYear() || now.Year() != previous.Year())
    {
        m_userData.activeDaysAfterInstall += 1;
        m_userData.sessionDuringDayCount = 1;
    }
    else
    {
        m_userData.sessionDuringDayCount += 1;
    }

    if (m_userData.cohortDateTime > 0)
    {
        const DateTime cohort = DateTime::FromPacked(m_userData.cohortDateTime);
        // Counts full 24-hour periods, not calendar days: a cohort moment 47 hours ago gives 1.
        m_userData.daysAfterInstall =
            static_cast<std::int32_t>((now.ticks - cohort.ticks) / DateTime::TicksPerDay);
    }
    else
    {
        m_userData.daysAfterInstall = 0;
    }
    m_userData.lastSessionDateTime = now.ToPacked();
}

void AnalyticsModuleTrackerLogic::UpdateTimeSpentInGame(float deltaTime)
{
    m_internalTimeSpentInGame += deltaTime;
    // The fraction is kept in the sum and cut only here. From a base of 100, three frames of 0.4
    // seconds give 101; cutting each frame would add nothing.
    m_userData.timeSpentInGame =
        m_timeSpentInGameOnSessionStart + static_cast<std::int32_t>(m_internalTimeSpentInGame);
}

double AnalyticsModuleTrackerLogic::CalculateSessionTime(const ITimeProvider& timeProvider) const
{
    // A session never ends before it started: a record stored with a pause older than its session (or a
    // clock set back) gives 0, not a negative time.
    const double seconds =
        timeProvider.time().SecondsSince(DateTime::FromPacked(m_userData.lastSessionDateTime));
    return seconds > 0.0 ? seconds : 0.0;
}

double AnalyticsModuleTrackerLogic::CalculatePauseTime(const ITimeProvider& timeProvider) const
{
    return timeProvider.time().SecondsSince(DateTime::FromPacked(GetLastPausedTime()));
}

std::int64_t AnalyticsModuleTrackerLogic::GetLastPausedTime() const
{
    // The flag decides, since ClearPause leaves the old pause moment in the record.
    return m_userData.hasPausedTime ? m_userData.pauseSessionDateTime : m_userData.lastSeen;
}

void AnalyticsModuleTrackerLogic::PauseSession(const ITimeProvider& timeProvider)
{
    m_userData.pauseSessionDateTime = timeProvider.time().ToPacked();
    m_userData.hasPausedTime = true;
    Save();
}

void AnalyticsModuleTrackerLogic::ClearPause()
{
    m_userData.hasPausedTime = false;
    Save();
}

void AnalyticsModuleTrackerLogic::EndSession()
{
    m_userData.hasOpenSession = false;
    Save();
}

void AnalyticsModuleTrackerLogic::Save()
{
    m_userData.Save();
}
}  // namespace Orvane::Analytics

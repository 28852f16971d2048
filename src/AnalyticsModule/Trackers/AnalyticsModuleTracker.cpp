/*
 * Runs the play session on the persisted record and raises the launch events. Starting first
 * closes a session left open earlier; pausing stores the moment; resuming either keeps the session
 * or, after a long pause, closes it and starts another. The logic object does the arithmetic on
 * the same record that this class reads, so a change made by either is seen by both.
 */
#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/AnalyticsModule.h"
#include "engine/Application.h"

#include <fmt/format.h>

namespace Orvane::Analytics
{
bool AnalyticsModuleTracker::hasOpenSession()
{
    return userData().hasOpenSession;
}
std::int32_t AnalyticsModuleTracker::daysAfterInstall()
{
    return userData().daysAfterInstall;
}

AnalyticsModuleTrackerLogic& AnalyticsModuleTracker::logic()
{
    // Serves calls that come before StartSession. The logic holds a reference to the record, so
    // the record must not be replaced while this object is in use.
    if (!m_logic) m_logic = std::make_unique<AnalyticsModuleTrackerLogic>(userData());
    return *m_logic;
}

float AnalyticsModuleTracker::maxSessionPauseTime() const
{
    // Without loaded settings, the limit is the default of a fresh settings object.
    if (const auto settings = AnalyticsModule::settings()) return settings->maxSessionPauseTime;
    return AnalyticsModuleSettings{}.maxSessionPauseTime;
}

void AnalyticsModuleTracker::StartSession()
{
    AnalyticsUserData& record = userData();
    // A new object starts the session's frame time at 0.
    m_logic = std::make_unique<AnalyticsModuleTrackerLogic>(record);
    // Must come before the new session is opened: that step overwrites the start time and clears
    // the pause flag, from which the old session's length is worked out.
    EndPreviousSessionIfAppropriate(true);
    m_logic->StartSession(UtcNowProvider::instance);
    record.appVersion = Engine::Application::version();
    if (record.isNewUser)
    {
        TrackEvent("LAUNCH_FIRST_TIME", nullptr, ETrackingEndpoint::AMPLITUDE);
        // Cleared after the event, so handlers that read the record during it still see a new
        // user.
        record.isNewUser = false;
    }
    eventData.Clear();
    // Read after the logic has updated it, so the day's first session sends 1.
    eventData.Add("session_during_day", record.sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_STARTED", &eventData, ETrackingEndpoint::AMPLITUDE);
    // The logic's StartSession does not save, so this call stores its counters along with the
    // version and the new-user flag.
    record.Save();
}

void AnalyticsModuleTracker::PauseSession()
{
    logic().PauseSession(UtcNowProvider::instance);
}

void AnalyticsModuleTracker::ResumeSession()
{
    EndPreviousSessionIfAppropriate(false);
    // True when the long pause has just ended the session, and also when none was open before.
    if (!userData().hasOpenSession)
    {
        StartSession();
        return;
    }
    // The pause is over and has been accounted for: a run killed later without pausing again ends at its
    // last event, not at this old pause.
    logic().ClearPause();
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float deltaTime)
{
    logic().UpdateTimeSpentInGame(deltaTime);
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassPauseThreshold)
{
    if (!userData().hasOpenSession) return;
    // The session ends where the pause began, not now. Started at 10:00, paused at 10:20 and
    // resumed at 11:00 past the limit, it lasts 1200 seconds.
    const CustomTimeProvider lastPause(DateTime::FromPacked(logic().GetLastPausedTime()));
    const double pausedSeconds = UtcNowProvider::instance.time().SecondsSince(lastPause.time());
    // A pause exactly as long as the limit keeps the session open.
    if (pausedSeconds > static_cast<double>(maxSessionPauseTime()) || bypassPauseThreshold)
        EndSession(lastPause);
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& timeProvider)
{
    AnalyticsModuleTrackerLogic& sessionLogic = logic();
    const double sessionTime = sessionLogic.CalculateSessionTime(timeProvider);
    eventData.Clear();
    eventData.Add("session_time", sessionTime);
    eventData.Add("session_during_day", userData().sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_COMPLETED", &eventData, ETrackingEndpoint::AMPLITUDE);
    // Closed only after the event is raised; otherwise OnBeforeTrackEvent would report the
    // completion event as raised outside a session.
    sessionLogic.EndSession();
}

void AnalyticsModuleTracker::OnApplicationQuit()
{
    AnalyticsDebug::Log(fmt::format("{0} :: {1} = {2}", "OnApplicationQuit", "hasOpenSession",
                                    userData().hasOpenSession ? "True" : "False"));
    EndSession(UtcNowProvider::instance);
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string& eventName)
{
    AnalyticsUserData& record = userData();
    if (!record.hasOpenSession)
    {
        AnalyticsDebug::LogError(
            "The event '" + eventName +
            "' happened BEFORE Session Start! Please report this to the Core Team and try to "
            "find reproduction steps.");
    }
    // Saved with each event because it stands in for the session's end when a run is killed
    // without pausing.
    record.lastSeen = UtcNowProvider::instance.time().ToPacked();
    record.Save();
}

void AnalyticsModuleTracker::OnInstallParametersReceived()
{
    AnalyticsUserData& record = userData();
    record.installParamChanged = UtcNowProvider::instance.time().ToDateString();
    record.Save();
    // A call takes one endpoint, so the event is raised once for each service.
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::ADJUST);
}

void AnalyticsModuleTracker::SetIDFA_GAID(const std::string& id)
{
    // Changes the record in memory only; nothing is saved here.
    userData().idfa_gaid = id;
}
}  // namespace Orvane::Analytics

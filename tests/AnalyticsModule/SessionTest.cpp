#include "AnalyticsTest.h"

#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "engine/Application.h"

#include <chrono>

namespace AnalyticsTests
{
namespace
{
using namespace std::chrono;

Engine::Clock::TimePoint At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second};
}

/// Drives the built-in tracker directly, the way the module does, with a clock the test sets.
class SessionTest : public AnalyticsTest
{
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        Engine::Clock::AdvanceWithEngineTime(false);
        Engine::Clock::SetUtcNow(At(2025, 3, 10, 12, 0));
        RecordRaisedEvents();
    }

    AnalyticsModuleTracker& tracker() { return static_cast<AnalyticsModuleTracker&>(*m_tracker); }

    /// A new run of the game: the record is read again from the player settings.
    void Relaunch() { m_tracker = std::make_shared<AnalyticsModuleTracker>(); }

    void Advance(seconds by) { Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + by); }

    /// Launches again (the run before was killed) and gives the "session_time" of the session it closes.
    Value SessionTimeClosedByTheNextLaunch()
    {
        raised.clear();
        Relaunch();
        tracker().StartSession();
        return *Last("LAUNCH_SESSION_COMPLETED").data.Find("session_time");
    }

    const RaisedEvent& Last(const std::string& name)
    {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it)
            if (it->name == name) return *it;
        throw std::runtime_error("no " + name);
    }

    std::shared_ptr<AScriptableTracker> m_tracker = TrackerRegistry::Get("AnalyticsModuleTracker");
};

TEST_F(SessionTest, FirstLaunchReportsTheFirstTimeAndOpensASession)
{
    tracker().StartSession();
    EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(*raised[1].data.Find("session_during_day"), Value(std::int32_t{1}));
    EXPECT_EQ(raised[1].endPoint, ETrackingEndpoint::AMPLITUDE);

    const AnalyticsUserData& record = tracker().record();
    EXPECT_TRUE(record.hasOpenSession);
    EXPECT_FALSE(record.isNewUser);
    EXPECT_EQ(record.sessionCount, 1);
    EXPECT_EQ(record.activeDaysAfterInstall, 0);
    EXPECT_EQ(Stored(AnalyticsModuleTracker::PlayerPrefsKey), record.ToJson());

    // The next launch is not a first time.
    raised.clear();
    Relaunch();
    tracker().StartSession();
    EXPECT_EQ(RaisedNames(),
              (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(tracker().record().sessionCount, 2);
    EXPECT_EQ(tracker().record().sessionDuringDayCount, 2);
}

TEST_F(SessionTest, PauseUpToTheThresholdKeepsTheSessionAndLongerEndsIt)
{
    struct Case
    {
        int pausedSeconds;
        bool endsSession;
    };
    for (const Case c : {Case{300, false}, Case{301, true}})
    {
        SCOPED_TRACE(c.pausedSeconds);
        Engine::PlayerPrefs::DeleteAll();
        Relaunch();
        tracker().StartSession();
        Advance(seconds{90});
        tracker().PauseSession();
        Advance(seconds{c.pausedSeconds});
        raised.clear();
        tracker().ResumeSession();

        if (!c.endsSession)
        {
            EXPECT_TRUE(raised.empty());
            EXPECT_EQ(tracker().record().sessionCount, 1);
            continue;
        }
        EXPECT_EQ(RaisedNames(),
                  (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
        // Measured up to the pause, not to the resume.
        EXPECT_EQ(*raised[0].data.Find("session_time"), Value(90.0));
        EXPECT_EQ(tracker().record().sessionCount, 2);
        EXPECT_TRUE(tracker().record().hasOpenSession);
    }
}

TEST_F(SessionTest, RunKilledWhilePausedIsClosedAtTheNextLaunch)
{
    tracker().StartSession();
    Advance(seconds{42});
    // Minimised as the game does it: the module pauses the session, then the application's pause runs.
    tracker().PauseSession();
    Engine::Application::SetPaused(true);
    // Killed here: nothing else runs, and the next launch has only what reached the disk.
    Engine::PlayerPrefs::Close();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDirectory()));

    Advance(hours{5});
    raised.clear();
    Relaunch();
    tracker().StartSession();
    EXPECT_EQ(RaisedNames(),
              (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(*raised[0].data.Find("session_time"), Value(42.0));
}

TEST_F(SessionTest, RunKilledWithoutAPauseEndsAtItsLastTrackedEvent)
{
    tracker().StartSession();
    Advance(seconds{30});
    tracker().OnBeforeTrackEvent("SOMETHING");
    Advance(hours{1});
    EXPECT_EQ(SessionTimeClosedByTheNextLaunch(), Value(30.0));
}

// A pause that is over belongs to no later end: a run killed after resuming, or a later session killed
// without a pause of its own, ends at its last event and never before it started.
TEST_F(SessionTest, APauseThatIsOverIsNotWhereALaterKilledRunEnds)
{
    tracker().StartSession();
    Advance(seconds{10});
    tracker().PauseSession();
    Advance(seconds{60});
    tracker().ResumeSession();  // short: the same session goes on
    Advance(seconds{30});
    tracker().OnBeforeTrackEvent("SOMETHING");
    // Killed here.
    Advance(hours{1});
    EXPECT_EQ(SessionTimeClosedByTheNextLaunch(), Value(100.0));

    // This session has no pause; killed a minute after its last event.
    Advance(seconds{20});
    tracker().OnBeforeTrackEvent("SOMETHING");
    Advance(minutes{1});
    EXPECT_EQ(SessionTimeClosedByTheNextLaunch(), Value(20.0));
}

TEST_F(SessionTest, AStoredPauseOlderThanItsSessionEndsItAtItsStart)
{
    tracker().StartSession();
    AnalyticsUserData& record = tracker().record();
    // As an earlier version left it: the flag of a pause in an older session still set.
    record.pauseSessionDateTime =
        DateTime::FromPacked(record.lastSessionDateTime).AddSeconds(-3620).ToPacked();
    record.hasPausedTime = true;
    record.Save();
    Advance(hours{2});
    EXPECT_EQ(SessionTimeClosedByTheNextLaunch(), Value(0.0));
}

TEST_F(SessionTest, DaysCountUtcCalendarDaysAndWholeDaysSinceInstall)
{
    Engine::Clock::SetUtcNow(At(2025, 3, 10, 23, 59));
    tracker().StartSession();
    tracker().OnApplicationQuit();

    struct Step
    {
        Engine::Clock::TimePoint at;
        int activeDays, sessionsToday, daysAfterInstall;
    };
    const Step steps[] = {
        {At(2025, 3, 11, 0, 1), 1, 1, 0},    // two minutes later, but the next day
        {At(2025, 3, 11, 8, 0), 1, 2, 0},    // the same day again
        {At(2025, 3, 11, 23, 59), 1, 3, 1},  // a full day after the install
        {At(2026, 3, 11, 8, 0), 2, 1, 365},  // same day of the year, a year later
    };
    for (const auto& step : steps)
    {
        Engine::Clock::SetUtcNow(step.at);
        Relaunch();
        tracker().StartSession();
        const AnalyticsUserData& record = tracker().record();
        EXPECT_EQ(record.activeDaysAfterInstall, step.activeDays);
        EXPECT_EQ(record.sessionDuringDayCount, step.sessionsToday);
        EXPECT_EQ(record.daysAfterInstall, step.daysAfterInstall);
        tracker().OnApplicationQuit();
    }
}

TEST_F(SessionTest, QuitEndsTheSessionAndTimeInGameAddsWholeSeconds)
{
    tracker().StartSession();
    for (int i = 0; i < 25; ++i) tracker().UpdateTimeSpentInGame(0.1f);
    EXPECT_EQ(tracker().record().timeSpentInGame, 2);
    Advance(seconds{75});
    tracker().OnApplicationQuit();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "OnApplicationQuit :: hasOpenSession = True"));
    EXPECT_EQ(*Last("LAUNCH_SESSION_COMPLETED").data.Find("session_time"), Value(75.0));
    EXPECT_FALSE(tracker().record().hasOpenSession);

    // The next session counts on from the stored total.
    Relaunch();
    tracker().StartSession();
    for (int i = 0; i < 10; ++i) tracker().UpdateTimeSpentInGame(0.1f);
    EXPECT_EQ(tracker().record().timeSpentInGame, 3);
}

TEST_F(SessionTest, EventsOutsideASessionAreReportedAndInstallDateRecorded)
{
    tracker().OnBeforeTrackEvent("EARLY");
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error,
                       "The event 'EARLY' happened BEFORE Session Start! Please report this to the Core "
                       "Team and try to find reproduction steps."));
    tracker().OnInstallParametersReceived();
    EXPECT_EQ(tracker().record().installParamChanged, "2025-03-10");
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].endPoint, ETrackingEndpoint::AMPLITUDE);
    EXPECT_EQ(raised[1].endPoint, ETrackingEndpoint::ADJUST);
}
}  // namespace
}  // namespace AnalyticsTests

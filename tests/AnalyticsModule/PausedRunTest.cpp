// The session as the game's application pause drives it: what reaches the disk when the window is
// minimised, and what time counts as time in game.
#include "AnalyticsTest.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "engine/Application.h"

namespace AnalyticsTests
{
namespace
{
using namespace std::chrono;

class PausedRunTest : public AnalyticsTest
{
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        settings->enableAdjustAndroid = false;
        Engine::Clock::AdvanceWithEngineTime(false);
        Engine::Clock::SetUtcNow(sys_days{2025y / 3 / 10} + hours{12});
        initialization = AnalyticsModule::Initialize();
        RunFrames(1);
    }

    static AnalyticsModuleTracker& Tracker()
    {
        return static_cast<AnalyticsModuleTracker&>(*TrackerRegistry::Get("AnalyticsModuleTracker"));
    }
    static void Advance(seconds by) { Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + by); }

    Tasks::Task<void> initialization;
};

// Reads the store back from the file: a killed process keeps only what was saved to disk.
TEST_F(PausedRunTest, ARunKilledWhileMinimisedEndsItsSessionAtItsLastPause)
{
    Advance(seconds{42});
    Engine::Application::SetPaused(true);

    // Killed while minimised: nothing is saved at exit, the next launch reads the file.
    Engine::PlayerPrefs::Close();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDirectory()));
    const auto stored = nlohmann::json::parse(Stored(AnalyticsModuleTracker::PlayerPrefsKey));
    EXPECT_TRUE(stored["hasOpenSession"].get<bool>());
    EXPECT_TRUE(stored["hasPausedTime"].get<bool>());

    Advance(hours{5});
    // The next launch: a tracker of its own reads the record back from the file.
    const auto next = std::make_shared<AnalyticsModuleTracker>();
    RecordRaisedEvents();
    next->StartSession();
    ASSERT_EQ(RaisedNames(),
              (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_EQ(*raised[0].data.Find("session_time"), Value(42.0));
}

// The window keeps running frames while minimised; they are not time in game.
TEST_F(PausedRunTest, MinimisedTimeIsNotTimeInGame)
{
    RunSeconds(3.0f);
    Engine::Application::SetPaused(true);
    RunSeconds(20.0f);
    Engine::Application::SetPaused(false);
    RunSeconds(2.0f);
    EXPECT_EQ(Tracker().record().timeSpentInGame, 5);
}
}  // namespace
}  // namespace AnalyticsTests

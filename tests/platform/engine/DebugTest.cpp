/*
 * Covers the engine's services around logging, events and the application: log capture and the
 * file sink, changes to an event while it is raised, opening addresses, quitting, the device id,
 * the data path, the clock and failures of forgotten tasks. The plain tests use the static Debug
 * functions with local sinks, while the ApplicationTest cases run on the headless runtime, which
 * lets them step frames and relaunch. Much of this state is global, so tests that change the log
 * level or the environment put it back.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/Event.h"
#include "engine/FileLogSink.h"
#include "engine/LogCapture.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "support/HeadlessTest.h"
#include "tasks/Task.h"
#include "tasks/YieldAwaitable.h"

namespace
{
using Engine::LogLevel;

TEST(LogCaptureTest, CollectsLevelsAndTextsWhileAlive)
{
    Engine::LogCapture outer(true);
    {
        Engine::LogCapture inner(true);
        Engine::Debug::Log("one");
        Engine::Debug::LogWarning("two");
        Engine::Debug::LogError("three");
        Engine::Debug::LogException(std::invalid_argument("four"));
        ASSERT_EQ(inner.entries().size(), 4u);
        EXPECT_EQ(inner.entries()[1].level, LogLevel::Warning);
        // The text of an exception is its type name followed by its message.
        EXPECT_EQ(inner.Texts(LogLevel::Exception), std::vector<std::string>{"std::invalid_argument: four"});
    }
    Engine::Debug::Log("five");
    // The outer capture also received the four lines logged while the inner one was alive.
    EXPECT_EQ(outer.entries().size(), 5u);
    EXPECT_TRUE(outer.Contains(LogLevel::Info, "five"));
    EXPECT_FALSE(outer.Contains(LogLevel::Error, "five"));
}

TEST(LogCaptureTest, MinimumLevelDropsLowerLines)
{
    Engine::LogCapture capture(true);
    Engine::Debug::SetMinimumLevel(LogLevel::Warning);
    Engine::Debug::Log("hidden");
    Engine::Debug::LogWarning("shown");
    // The minimum level is shared by the whole process, so it is put back before other tests log
    // anything.
    Engine::Debug::SetMinimumLevel(LogLevel::Info);
    EXPECT_EQ(capture.entries().size(), 1u);
}

TEST(FileLogSinkTest, AppendsOneLinePerMessage)
{
    // The process id keeps test processes that run at the same time out of each other's file. A
    // leftover file is removed first, because the sink appends.
    const auto path =
        std::filesystem::temp_directory_path() / ("kk-log-" + std::to_string(getpid()) + ".txt");
    std::filesystem::remove(path);
    {
        // The sink lives only in this block, so the file is closed before it is read and the later
        // message does not reach it.
        Engine::LogCapture quiet(true);
        Engine::FileLogSink sink(path);
        Engine::Debug::LogError("disk full");
    }
    Engine::Debug::Log("not in the file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Error] disk full\n");
    std::filesystem::remove(path);
    EXPECT_THROW(Engine::FileLogSink("/nonexistent-dir/x.log"), Engine::DataError);
}

TEST(EventTest, HandlersAddedOrRemovedDuringARaise)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // the event is raised, after the real id has been stored.
    Engine::Event<int>::HandlerId second = 0;
    event.Add(
        [&](int v)
        {
            calls.push_back("first " + std::to_string(v));
            event.Remove(second);
            event.Add([&](int) { calls.push_back("added"); });
        });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    // The second handler was removed before its turn and the added one waits for the next raise,
    // so only the first is called.
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    EXPECT_FALSE(event.Remove(second));
    // The first handler and the one it added.
    EXPECT_EQ(event.Count(), 2u);
}

class ApplicationTest : public HeadlessTest
{
};

TEST_F(ApplicationTest, OpenUrlRecordsAddressesAndRefusesOnesWithoutAScheme)
{
    EXPECT_TRUE(Engine::Application::OpenURL("https://example.org/terms?a=1&b=$(rm -rf /)"));
    EXPECT_FALSE(Engine::Application::OpenURL("--help"));
    EXPECT_FALSE(Engine::Application::OpenURL("no scheme"));
    EXPECT_FALSE(Engine::Application::OpenURL(""));
    EXPECT_EQ(Engine::Application::openedURLs(),
              std::vector<std::string>{"https://example.org/terms?a=1&b=$(rm -rf /)"});
    // Each of the three refusals logs one error.
    EXPECT_EQ(log().Count(LogLevel::Error), 3u);
}

TEST_F(ApplicationTest, QuitRaisesQuittingOnceAtShutdown)
{
    int quits = 0;
    Engine::Application::quitting.Add([&] { ++quits; });
    Engine::Application::Quit();
    EXPECT_TRUE(runtime().quitRequested());
    // Quit only records the request. The event is raised by the first Shutdown, and the second
    // Shutdown must not raise it again.
    EXPECT_EQ(quits, 0);
    runtime().Shutdown();
    runtime().Shutdown();
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, DeviceIdIsKeptInTheDataDirectory)
{
    const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    // The text form of a UUID has 36 characters, and the one at index 14 is its version, where 4
    // means randomly generated.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    Relaunch();
    EXPECT_EQ(Engine::SystemInfo::deviceUniqueIdentifier(), id);

    // The temporary stream replaces the content and closes at the end of the statement, so the
    // file is complete before the relaunch reads it.
    std::ofstream(dataDirectory() / "device-id") << "garbage";
    Relaunch();
    const std::string replaced = Engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_NE(replaced, id);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "device-id"));
}

TEST_F(ApplicationTest, DataPathFollowsTheOverrideThenXdg)
{
    // An empty path removes the override, so that the environment variable decides.
    Engine::Application::SetDataPath({});
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Engine::Application::DataPath(), std::filesystem::path("/tmp/xdg/knapsack-knight"));
    setenv("XDG_DATA_HOME", "relative", 1);  // ignored: must be absolute
    EXPECT_EQ(Engine::Application::DataPath().filename(), "knapsack-knight");
    EXPECT_NE(Engine::Application::DataPath(), std::filesystem::path("relative/knapsack-knight"));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // The override wins over the environment once it is set again.
    Engine::Application::SetDataPath("/tmp/elsewhere");
    EXPECT_EQ(Engine::Application::DataPath(), std::filesystem::path("/tmp/elsewhere"));
}

TEST_F(ApplicationTest, ClockMovesWithEngineTimeFromAFixedStart)
{
    using namespace std::chrono;
    EXPECT_EQ(Engine::Clock::UtcNow(), Engine::Clock::FixedStart());
    _frameDelta = 0.25f;
    RunFrames(4);
    // Four frames of 0.25 s make exactly one second; the two frames after SetUtcNow below add 500
    // ms in the same way.
    EXPECT_EQ(Engine::Clock::UtcNow(), Engine::Clock::FixedStart() + seconds(1));

    const auto set = system_clock::time_point(seconds(2000000000));
    Engine::Clock::SetUtcNow(set);
    RunFrames(2);
    EXPECT_EQ(Engine::Clock::UtcNow(), set + milliseconds(500));
    Engine::Clock::AdvanceWithEngineTime(false);
    RunFrames(1);
    EXPECT_EQ(Engine::Clock::UtcNow(), set + milliseconds(500)) << "frozen";
    Engine::Clock::Reset();
    EXPECT_GT(Engine::Clock::UtcNow(), set - seconds(1000000000)) << "back to the system clock";
}

TEST_F(ApplicationTest, ForgottenTaskFailuresReachTheLog)
{
    // The lambda captures nothing, so the coroutine can go on after the temporary lambda is gone.
    []() -> Tasks::Task<void>
    {
        // Puts the throw off to a later frame, when Forget has already returned and no caller is
        // left to catch it.
        co_await Tasks::Yield();
        throw std::runtime_error("lost");
    }()
                .Forget();
    RunFrames(1);
    EXPECT_TRUE(log().Contains(LogLevel::Exception, "lost"));
}
}  // namespace

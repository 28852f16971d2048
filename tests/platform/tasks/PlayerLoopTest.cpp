#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/tasks/TasksFixture.h"

using namespace Tasks;
using TasksTest::Alive;

namespace
{
class PlayerLoopTest : public TasksTest::TasksFixture
{
};

using T = PlayerLoopTiming;

// Waits for `from`, then (inside that run) yields to `to` and records which run resumed it.
Task<void> YieldFromInside(T from, T to, const int& runIndex, std::optional<int>& resumedAt)
{
    co_await Yield(from);
    co_await Yield(to);
    resumedAt = runIndex;
}

Task<void> Loop(bool& stop, int& ticks)
{
    Alive alive;
    while (!stop)
    {
        co_await Yield(T::Update);
        ++ticks;
    }
}

// Awaits a loop that waits in the Update queue; Clear must tear down both frames.
Task<void> Chain(bool& stop, int& ticks)
{
    Alive alive;
    co_await Loop(stop, ticks);
}
}  // namespace

// A yield resumes at the next run of the phase it names, never in the run it was made in, and never in
// another phase.
TEST_F(PlayerLoopTest, YieldResumesAtTheNextRunOfItsOwnPhase)
{
    struct Case
    {
        T from;
        T to;
        std::vector<T> runs;  // after the first run (which is `from`)
        int expected;         // index in `runs` of the run that resumes it
    };
    const Case cases[] = {
        {T::Update, T::FixedUpdate, {T::LateUpdate, T::Update, T::FixedUpdate}, 2},
        {T::Update, T::Update, {T::LateUpdate, T::FixedUpdate, T::Update}, 2},
        {T::FixedUpdate, T::FixedUpdate, {T::Update, T::LateUpdate, T::FixedUpdate}, 2},
        {T::FixedUpdate, T::Update, {T::FixedUpdate, T::Update}, 1},
        {T::LateUpdate, T::LateUpdate, {T::FixedUpdate, T::Update, T::LateUpdate}, 2},
    };
    for (const Case& c : cases)
    {
        int runIndex = -1;
        std::optional<int> resumedAt;
        auto task = YieldFromInside(c.from, c.to, runIndex, resumedAt);
        PlayerLoop::Run(c.from);
        EXPECT_FALSE(resumedAt.has_value()) << "resumed within the run it yielded in";
        for (std::size_t i = 0; i < c.runs.size() && !resumedAt; ++i)
        {
            runIndex = static_cast<int>(i);
            PlayerLoop::Run(c.runs[i]);
        }
        EXPECT_EQ(resumedAt, c.expected) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(PlayerLoopTest, EachRunResumesEveryWaiterOnce)
{
    bool stop = false;
    int a = 0, b = 0;
    auto first = Loop(stop, a);
    auto second = Loop(stop, b);
    EXPECT_EQ(PlayerLoop::PendingCount(), 2u);
    PlayerLoop::Run(T::Update);
    PlayerLoop::Run(T::Update);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    stop = true;
    PlayerLoop::Run(T::Update);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(PlayerLoop::PendingCount(), 0u);
}

TEST_F(PlayerLoopTest, ClearDestroysWaitingChainsAndEmptiesTheirTasks)
{
    bool stop = false;
    int ticks = 0;
    auto owned = Loop(stop, ticks);
    Loop(stop, ticks).Forget();
    Chain(stop, ticks).Forget();
    EXPECT_EQ(Alive::count, 4);
    EXPECT_EQ(PlayerLoop::PendingCount(), 3u);

    PlayerLoop::Clear();
    EXPECT_EQ(Alive::count, 0);
    EXPECT_EQ(PlayerLoop::PendingCount(), 0u);
    EXPECT_TRUE(owned.IsCanceled());
    PlayerLoop::Run(T::Update);
    EXPECT_EQ(ticks, 0);
}

TEST_F(PlayerLoopTest, ARunCannotBeStartedInsideARunOfTheSamePhase)
{
    std::optional<std::string> error;
    auto body = [&]() -> Task<void>
    {
        co_await Yield(T::Update);
        try
        {
            PlayerLoop::Run(T::Update);
        }
        catch (const std::logic_error& e)
        {
            error = e.what();
        }
    };
    auto task = body();
    PlayerLoop::Run(T::Update);
    EXPECT_TRUE(error.has_value());
    EXPECT_TRUE(task.IsCompleted());
}

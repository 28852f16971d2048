/*
 * Checks on which frame a delay ends, and how cancellation ends it early. A helper coroutine
 * awaits the delay and records the current frame number, which each test raises before driving the
 * frame. The clock moves only through the fixture's frames, so the results do not depend on real
 * time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/tasks/TasksFixture.h"

using namespace Tasks;

namespace
{
class DelayTest : public TasksTest::TasksFixture
{
};

// Holds references to the caller's locals across the suspension, so those locals must outlive the
// task or be cut off by clearing the loop.
Task<void> DelayThenMark(int milliseconds, CancellationToken token, const int& frame,
                         std::optional<int>& doneAt, bool& canceled)
{
    try
    {
        co_await Delay(milliseconds, token);
        doneAt = frame;
    }
    catch (const OperationCanceledException&)
    {
        canceled = true;
        doneAt = frame;
    }
}
}  // namespace

// Started at time 0 outside any run; frames advance by exactly 1/60 s (summed, as the engine does).
TEST_F(DelayTest, CompletesInTheUpdateOfTheFirstFrameThatReachesTheDueTime)
{
    struct Case
    {
        int milliseconds;
        int frame;
    };
    // A frame lasts about 16.67 ms: 16 ms is reached in frame 1, but 17 ms has to wait for frame 2
    // at 33.3 ms. Zero and negative delays still wait for the first Update.
    const Case cases[] = {{0, 1}, {-5, 1}, {16, 1}, {17, 2}, {100, 6}, {500, 30}, {1000, 60}};
    for (const Case& c : cases)
    {
        PlayerLoop::Clear();
        time = 0.0;
        int frame = 0;
        std::optional<int> doneAt;
        bool canceled = false;
        auto task = DelayThenMark(c.milliseconds, {}, frame, doneAt, canceled);
        // The cap of 100 frames turns a delay that never ends into a failed check, not a hang.
        while (!doneAt && frame < 100)
        {
            ++frame;
            Frame();
        }
        EXPECT_EQ(doneAt, c.frame) << c.milliseconds << " ms";
        EXPECT_FALSE(canceled);
    }
}

TEST_F(DelayTest, AZeroDelayMadeInTheFixedStepEndsInThatFramesUpdate)
{
    int frame = 0;
    std::optional<int> doneAt;
    bool canceled = false;
    auto body = [&]() -> Task<void>
    {
        co_await Yield(PlayerLoopTiming::FixedUpdate);
        co_await DelayThenMark(0, {}, frame, doneAt, canceled);
    };
    auto task = body();
    frame = 1;
    Frame();
    EXPECT_EQ(doneAt, 1) << "a zero delay made in the fixed step ends in the same frame's update";
}

TEST_F(DelayTest, CancellationEndsItWithOperationCanceled)
{
    // Before the call: at once, inside the call. During the delay: at the next Update run.
    for (bool cancelFirst : {true, false})
    {
        PlayerLoop::Clear();
        CancellationTokenSource source;
        if (cancelFirst) source.Cancel();
        int frame = 0;
        std::optional<int> doneAt;
        bool canceled = false;
        auto task = DelayThenMark(1000, source.Token(), frame, doneAt, canceled);
        if (!cancelFirst)
        {
            frame = 1;
            Frame();
            EXPECT_FALSE(doneAt.has_value());
            source.Cancel();
            frame = 2;
            Frame();
        }
        EXPECT_TRUE(canceled);
        // Frame 0 means the exception was caught while the helper was still being called, before
        // any frame ran.
        EXPECT_EQ(doneAt, cancelFirst ? 0 : 2);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(Delay(10, source.Token()).IsCanceled());
    }
    EXPECT_TRUE(unobserved.empty());
}

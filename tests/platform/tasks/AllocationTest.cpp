/*
 * Checks that frames which only resume waiting coroutines allocate nothing: yielding loops and one
 * long delay are warmed up, counted over 100 frames, then cancelled and drained.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "platform/tasks/TasksFixture.h"

using namespace Tasks;

namespace
{
class AllocationTest : public TasksTest::TasksFixture
{
};

Task<void> Loop(PlayerLoopTiming timing, CancellationToken token, int& ticks)
{
    while (!token.IsCancellationRequested())
    {
        co_await Yield(timing);
        ++ticks;
    }
}
}  // namespace

TEST_F(AllocationTest, ASteadyFrameOfYieldingLoopsAllocatesNothing)
{
    CancellationTokenSource source;
    int ticks = 0;
    for (auto timing :
         {PlayerLoopTiming::FixedUpdate, PlayerLoopTiming::Update, PlayerLoopTiming::LateUpdate})
        for (int i = 0; i < 50; ++i) Loop(timing, source.Token(), ticks).Forget();
    auto pendingDelay = Delay(60'000, source.Token());
    Frame();  // warm up

    Diagnostics::AllocationCounter::Start();
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(Diagnostics::AllocationCounter::Stop(), 0u);
    // 50 loops in each of 3 phases make 150 ticks a frame, over the warm-up frame and the 100
    // counted ones.
    EXPECT_EQ(ticks, 150 * 101);
    source.Cancel();
    // The loops read the token only after a yield resumes them, so ending them takes one more
    // frame.
    Frame();
    EXPECT_TRUE(pendingDelay.IsCanceled());
    EXPECT_EQ(PlayerLoop::PendingCount(), 0u);
}

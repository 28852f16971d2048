#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/tasks/TasksFixture.h"

// Counts global allocations while `counting` is set, to prove a steady frame of yielding loops allocates
// nothing.
namespace
{
bool counting = false;
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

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

    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) Frame();
    counting = false;

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(ticks, 150 * 101);
    source.Cancel();
    Frame();
    EXPECT_TRUE(pendingDelay.IsCanceled());
    EXPECT_EQ(PlayerLoop::PendingCount(), 0u);
}

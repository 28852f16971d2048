/*
 * Checks the life of a coroutine task: it starts running inside the call, suspends, resumes its
 * awaiter and hands over a result, a failure or a cancellation. The small coroutines at the top
 * each produce one such outcome, either during the call or after one Update, and the tests combine
 * them by awaiting, forgetting or dropping their tasks. The fixture drives the frames, collects
 * failures that nobody observed, and checks at the end that no counted coroutine frame is left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/TasksFixture.h"

using namespace Tasks;
using TasksTest::Alive;

namespace
{
class TaskTest : public TasksTest::TasksFixture
{
};

Task<int> AfterOneUpdate(int value, std::vector<std::string>& log)
{
    log.push_back("before");
    co_await Yield(PlayerLoopTiming::Update);
    log.push_back("after");
    co_return value;
}

// Returns like a plain function: braces and implicit conversions.
Task<std::optional<std::string>> Nothing()
{
    // The empty braces build an empty optional, so the task completes with no text; it is neither
    // failed nor cancelled.
    co_return {};
}

Task<std::optional<std::string>> Text()
{
    co_return "text";
}

Task<int> Throws(bool afterYield)
{
    // Without the yield the exception is thrown during the call itself, yet it is stored in the
    // returned task and does not reach the caller.
    if (afterYield) co_await Yield(PlayerLoopTiming::Update);
    throw std::runtime_error("boom");
    co_return 0;
}

Task<void> AwaitsThrows(bool afterYield)
{
    co_await Throws(afterYield);
}

Task<void> Canceled(bool afterYield)
{
    if (afterYield) co_await Yield(PlayerLoopTiming::Update);
    throw OperationCanceledException();
}

// Takes the source by value: the copy lives in the coroutine frame and shares its state with the
// caller's, so completing either one resumes this.
Task<void> Waits(TaskCompletionSource<void> source, bool& finished)
{
    Alive alive;
    co_await source.GetTask();
    finished = true;
}
}  // namespace

TEST_F(TaskTest, RunsSynchronouslyUntilTheFirstSuspensionAndResumesTheAwaiterWithTheResult)
{
    std::vector<std::string> log;
    int result = 0;
    // Named: the closure must outlive the suspended coroutine, whose body reads the captures through it.
    auto body = [&]() -> Task<void> { result = co_await AfterOneUpdate(7, log) + 1; };
    auto outer = body();

    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_FALSE(outer.IsCompleted());

    // The Update run resumes the inner coroutine, which finishes with 7 and resumes the outer one
    // in the same frame, giving 7 + 1 = 8.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(result, 8);
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesAtOnce)
{
    auto done = FromResult(std::string("ready"));
    ASSERT_TRUE(done.IsCompleted());
    std::string got;
    auto body = [&]() -> Task<void> { got = co_await done + "," + co_await done; };
    auto outer = body();
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(got, "ready,ready") << "a named task keeps its result for a second await";
    EXPECT_EQ(std::move(done).GetResult(), "ready");
    EXPECT_EQ(Nothing().GetResult(), std::nullopt);
    EXPECT_EQ(Text().GetResult(), "text");
}

TEST_F(TaskTest, FailurePropagatesThroughNestedAwaitsAndIsNotReportedWhenObserved)
{
    for (bool afterYield : {false, true})
    {
        std::string caught;
        // The exception passes through this level too: the addition is skipped and the failure
        // becomes the outcome of this task.
        auto middle = [&]() -> Task<int> { co_return co_await Throws(afterYield) + 1; };
        auto body = [&]() -> Task<void>
        {
            try
            {
                co_await middle();
            }
            catch (const std::runtime_error& e)
            {
                caught = e.what();
            }
        };
        auto outer = body();
        // Needed only when the throw comes after the yield; in the other case the outer task is
        // already complete.
        Frame();
        EXPECT_TRUE(outer.IsCompleted());
        EXPECT_EQ(caught, "boom") << "afterYield " << afterYield;
    }
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, StateQueriesDistinguishFailureFromCancellation)
{
    auto failed = Throws(false);
    auto canceled = Canceled(false);
    auto fine = CompletedTask();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_FALSE(fine.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    EXPECT_THROW(canceled.GetResult(), OperationCanceledException);
    auto pending = Canceled(true);
    // A task still waiting has no outcome to give, so asking for one is a logic error and does not
    // block.
    EXPECT_THROW(pending.GetResult(), std::logic_error);
}

// A failure nobody awaits reaches the handler exactly once, whether it happened before Forget, after it, or
// when the Task was simply dropped; a cancellation never does.
TEST_F(TaskTest, UnobservedFailuresReachTheHandlerOnce)
{
    struct Case
    {
        const char* name;
        bool afterYield;
        bool cancel;
        bool forget;  // else the Task is dropped
        std::size_t reports;
    };
    // The failing cases go through two nested tasks but expect one report, because awaiting the
    // inner task counts as observing it.
    const Case cases[] = {
        {"fails before Forget", false, false, true, 1},    {"fails after Forget", true, false, true, 1},
        {"dropped after failing", false, false, false, 1}, {"dropped, fails later", true, false, false, 1},
        {"cancelled before Forget", false, true, true, 0}, {"cancelled after Forget", true, true, true, 0},
    };
    for (const Case& c : cases)
    {
        unobserved.clear();
        {
            Task<void> task = c.cancel ? Canceled(c.afterYield) : AwaitsThrows(c.afterYield);
            if (c.forget) task.Forget();
        }
        Frame();
        // A second frame would expose a failure that is reported again.
        Frame();
        EXPECT_EQ(unobserved.size(), c.reports) << c.name;
        if (c.reports == 1)
        {
            EXPECT_EQ(unobserved[0], "boom") << c.name;
        }
    }
}

TEST_F(TaskTest, DroppedPendingTaskRunsOnAndFreesItsFrameWhenItFinishes)
{
    TaskCompletionSource<void> source;
    bool finished = false;
    {
        Task<void> dropped = Waits(source, finished);
        EXPECT_EQ(Alive::count, 1);
    }
    EXPECT_EQ(Alive::count, 1) << "dropping the Task must not destroy the running coroutine";
    source.SetResult();
    EXPECT_TRUE(finished);
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(TaskTest, AnAwaiterStillGetsTheOutcomeWhenTheAwaitedTaskIsDroppedMeanwhile)
{
    TaskCompletionSource<std::string> source;
    std::optional<Task<std::string>> held = source.GetTask();
    std::string got;
    auto body = [&]() -> Task<void> { got = co_await *held; };
    auto outer = body();
    // Destroys the task object while the outer coroutine is suspended on it, so the outcome must
    // be kept alive by something other than that object.
    held.reset();
    source.SetResult("late");
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(got, "late");
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, ASecondAwaiterOfAPendingTaskIsRejected)
{
    TaskCompletionSource<void> source;
    auto shared = source.GetTask();
    // Captures the task by reference, so both calls await the same object and not two tasks from
    // one source.
    auto body = [&]() -> Task<void> { co_await shared; };
    auto first = body();
    auto second = body();
    // The refusal is thrown inside the second coroutine and stored in its task; the first awaiter
    // stays attached and completes normally below.
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.GetResult(), std::logic_error);
    source.SetResult();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsFaulted());
}

TEST_F(TaskTest, AnEmptyTaskCountsAsCancelled)
{
    Task<int> empty;
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.IsCanceled());
    auto body = [&]() -> Task<void> { co_await empty; };
    auto outer = body();
    // Awaiting the empty task throws a cancellation in the outer coroutine, which ends as
    // cancelled and therefore goes unreported.
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_TRUE(unobserved.empty());
}

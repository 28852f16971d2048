/*
 * Checks how several tasks are joined into one. The joined task waits for every input, even after
 * one has failed, and then gives the results in list order or a single failure or cancellation.
 * Completion sources let the tests choose the order in which inputs finish, and ready-made tasks
 * cover inputs that are complete from the start.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/TasksFixture.h"

using namespace Tasks;

namespace
{
class WhenAllTest : public TasksTest::TasksFixture
{
};
}  // namespace

TEST_F(WhenAllTest, ResultsFollowTheListOrderNotTheCompletionOrder)
{
    // Each element is constructed on its own; copies of one source would share a single state.
    std::vector<TaskCompletionSource<std::string>> sources(3);
    std::vector<Task<std::string>> tasks;
    for (auto& source : sources) tasks.push_back(source.GetTask());
    auto all = WhenAll(std::move(tasks));

    // Completed in the order c, a, b, while the result must read a, b, c.
    sources[2].SetResult("c");
    sources[0].SetResult("a");
    EXPECT_FALSE(all.IsCompleted());
    sources[1].SetResult("b");
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(WhenAllTest, AFailureEndsItOnlyOnceEveryTaskHasCompleted)
{
    TaskCompletionSource<void> first, second;
    bool thirdRan = false;
    auto third = [&]() -> Task<void>
    {
        co_await Yield(PlayerLoopTiming::Update);
        thirdRan = true;
    };
    auto all = WhenAll(first.GetTask(), second.GetTask(), third());

    // The failure arrives first, while two inputs are pending, and must be held until the third
    // finishes in the frame below.
    second.SetException(std::make_exception_ptr(std::runtime_error("second failed")));
    first.SetResult();
    EXPECT_FALSE(all.IsCompleted()) << "the third task is still running";
    Frame();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(thirdRan);
    EXPECT_TRUE(all.IsFaulted());
    try
    {
        all.GetResult();
        ADD_FAILURE() << "no failure";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "second failed");
    }
}

// The first failure in list order wins; a cancellation is reported only when nothing else failed.
TEST_F(WhenAllTest, FailureIsPreferredToCancellation)
{
    struct Case
    {
        std::vector<char> outcomes;  // 'o' ok, 'f' failure, 'c' cancellation
        char expected;
    };
    // With a cancellation listed before a failure, the failure still wins. An empty list completes
    // at once with an empty result.
    const Case cases[] = {
        {{'o', 'o'}, 'o'}, {{'c', 'f'}, 'f'}, {{'o', 'c'}, 'c'}, {{'f', 'c', 'f'}, 'f'}, {{}, 'o'}};
    for (const Case& c : cases)
    {
        std::vector<Task<int>> tasks;
        for (char outcome : c.outcomes)
        {
            if (outcome == 'o')
                tasks.push_back(FromResult(1));
            else if (outcome == 'f')
                tasks.push_back(FromException<int>(std::make_exception_ptr(std::runtime_error("failed"))));
            else
                tasks.push_back(FromCanceled<int>());
        }
        auto all = WhenAll(std::move(tasks));
        ASSERT_TRUE(all.IsCompleted());
        const char got = all.IsFaulted() ? 'f' : all.IsCanceled() ? 'c' : 'o';
        EXPECT_EQ(got, c.expected) << c.outcomes.size() << " tasks";
        if (got == 'o')
        {
            EXPECT_EQ(all.GetResult().size(), c.outcomes.size());
        }
        else
        {
            // Fetching the result also observes the joined failure, which the check after the loop
            // depends on.
            EXPECT_ANY_THROW(all.GetResult());
        }
    }
    EXPECT_TRUE(unobserved.empty()) << "WhenAll observes the failures of its tasks, and the test its own";
}

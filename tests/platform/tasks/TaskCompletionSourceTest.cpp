/*
 * Checks completion sources, which let plain code finish a task by hand. Tasks taken from a source
 * wait until it is given a result, a failure or a cancellation, and their awaiters then resume
 * inside that very call, with no player loop run. The first outcome is final: the Try forms report
 * a refusal by returning false, while the Set forms throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/TasksFixture.h"

using namespace Tasks;

namespace
{
class TaskCompletionSourceTest : public TasksTest::TasksFixture
{
};

Task<void> Record(Task<int> task, std::string name, std::vector<std::string>& log)
{
    const int value = co_await task;
    log.push_back(name + "=" + std::to_string(value));
}
}  // namespace

TEST_F(TaskCompletionSourceTest, SettingTheResultResumesEveryAwaiterInsideTheCallInOrder)
{
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    // Each awaiter takes its own task from the source, because one pending task accepts a single
    // awaiter.
    auto first = Record(source.GetTask(), "first", log);
    auto second = Record(source.GetTask(), "second", log);
    EXPECT_TRUE(log.empty());

    // No frame is driven here, so both log entries can only have been written during this call.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_EQ(log, (std::vector<std::string>{"first=5", "second=5"}));
    EXPECT_TRUE(source.GetTask().IsCompleted()) << "a task taken afterwards is complete";
    EXPECT_EQ(source.GetTask().GetResult(), 5);
}

TEST_F(TaskCompletionSourceTest, AResultlessSourceCompletesCancelsOrFails)
{
    struct Case
    {
        const char* name;
        std::function<bool(TaskCompletionSource<void>&)> set;
        bool faulted;
        bool canceled;
    };
    // Faulted and cancelled exclude each other, yet all three outcomes count as completed.
    const Case cases[] = {
        {"result", [](auto& s) { return s.TrySetResult(); }, false, false},
        {"canceled", [](auto& s) { return s.TrySetCanceled(); }, false, true},
        {"exception",
         [](auto& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); }, true,
         false},
    };
    for (const Case& c : cases)
    {
        TaskCompletionSource<void> source;
        auto task = source.GetTask();
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_TRUE(c.set(source)) << c.name;
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_EQ(task.IsFaulted(), c.faulted) << c.name;
        EXPECT_EQ(task.IsCanceled(), c.canceled) << c.name;
    }
}

TEST_F(TaskCompletionSourceTest, ASecondCompletionIsRefusedAndKeepsTheFirst)
{
    TaskCompletionSource<int> source;
    source.SetResult(1);
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
    // The six refused attempts above must leave the first value in place.
    EXPECT_EQ(source.GetTask().GetResult(), 1);

    TaskCompletionSource<void> resultless;
    resultless.SetResult();
    EXPECT_THROW(resultless.SetResult(), std::logic_error);
    // A null exception is a bad argument even on a source that is already complete, so this throws
    // where a valid exception would just return false.
    EXPECT_THROW(resultless.TrySetException(nullptr), std::invalid_argument);
}

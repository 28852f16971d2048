#pragma once

#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <exception>
#include <vector>

namespace Orvane::Analytics
{
/// A completion source without a result, over the task library's completion source of bool. Copies share
/// the same source.
class TaskCompletionSource
{
public:
    /// A task that completes when the source does (each call gives a new awaitable of the same source).
    Tasks::Task<void> task() const { return Await(m_source); }
    Tasks::Task<void> Task() const { return task(); }
    bool IsCompleted() const { return m_source.IsCompleted(); }

    /// Throws std::logic_error when already completed.
    void SetCompleted() { m_source.SetResult(true); }
    bool TrySetCompleted() { return m_source.TrySetResult(true); }
    void SetException(std::exception_ptr exception) { m_source.SetException(std::move(exception)); }
    /// Completes with the first of several failures (the task library carries one failure per task).
    void SetException(const std::vector<std::exception_ptr>& exceptions) { SetException(First(exceptions)); }
    bool TrySetException(std::exception_ptr exception)
    {
        return m_source.TrySetException(std::move(exception));
    }
    bool TrySetException(const std::vector<std::exception_ptr>& exceptions)
    {
        return TrySetException(First(exceptions));
    }
    void SetCanceled() { m_source.SetCanceled(); }
    bool TrySetCanceled() { return m_source.TrySetCanceled(); }

private:
    static Tasks::Task<void> Await(Tasks::TaskCompletionSource<bool> source) { co_await source.GetTask(); }
    static std::exception_ptr First(const std::vector<std::exception_ptr>& exceptions)
    {
        return exceptions.empty() ? nullptr : exceptions.front();
    }

    Tasks::TaskCompletionSource<bool> m_source;
};
}  // namespace Orvane::Analytics

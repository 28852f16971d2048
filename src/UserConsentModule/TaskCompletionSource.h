#pragma once

#include <exception>
#include <vector>

#include "tasks/CancellationToken.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

namespace Orvane::UserConsent
{
/// A completion source without a result. Copies refer to the same source.
class TaskCompletionSource
{
public:
    /// A task that completes when the source does (a new task for every call).
    Tasks::Task<void> task() const;
    Tasks::Task<void> Task() const { return task(); }
    bool IsCompleted() const { return m_source.IsCompleted(); }

    /// Throws std::logic_error when the source has already completed.
    void SetCompleted();
    bool TrySetCompleted() { return m_source.TrySetResult(true); }

    void SetException(std::exception_ptr exception) { m_source.SetException(std::move(exception)); }
    /// Fails with the first of the failures; std::invalid_argument for an empty list.
    void SetException(const std::vector<std::exception_ptr>& exceptions);
    bool TrySetException(std::exception_ptr exception)
    {
        return m_source.TrySetException(std::move(exception));
    }
    bool TrySetException(const std::vector<std::exception_ptr>& exceptions);

    void SetCanceled() { m_source.SetCanceled(); }
    bool TrySetCanceled() { return m_source.TrySetCanceled(); }
    bool TrySetCanceled(const Tasks::CancellationToken& cancellationToken);

private:
    Tasks::TaskCompletionSource<bool> m_source;
};
}  // namespace Orvane::UserConsent

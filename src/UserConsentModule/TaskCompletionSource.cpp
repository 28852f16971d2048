/*
 * Builds a completion source without a result on top of one for bool. Success is stored as true, a
 * value that task() awaits and drops, and a list of exceptions is reduced to its first entry.
 */
#include "UserConsentModule/TaskCompletionSource.h"

#include <stdexcept>

namespace Orvane::UserConsent
{
namespace
{
std::exception_ptr First(const std::vector<std::exception_ptr>& exceptions)
{
    // A null first entry is refused like an empty list, even when later entries are set.
    if (exceptions.empty() || !exceptions.front())
    {
        throw std::invalid_argument("TaskCompletionSource: the list of exceptions is empty");
    }
    return exceptions.front();
}
}  // namespace

Tasks::Task<void> TaskCompletionSource::task() const
{
    co_await m_source.GetTask();
}

void TaskCompletionSource::SetCompleted()
{
    m_source.SetResult(true);
}

void TaskCompletionSource::SetException(const std::vector<std::exception_ptr>& exceptions)
{
    m_source.SetException(First(exceptions));
}

bool TaskCompletionSource::TrySetException(const std::vector<std::exception_ptr>& exceptions)
{
    // First() runs before the attempt, so an empty list throws here rather than returning false.
    return m_source.TrySetException(First(exceptions));
}

bool TaskCompletionSource::TrySetCanceled(const Tasks::CancellationToken& cancellationToken)
{
    // The token only tells which cancellation this was; the task ends cancelled either way.
    (void)cancellationToken;
    return m_source.TrySetCanceled();
}
}  // namespace Orvane::UserConsent

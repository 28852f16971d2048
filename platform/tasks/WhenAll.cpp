/*
 * Awaits a list of tasks one after another and holds their failures back until the last has
 * finished, so an early failure does not cut the wait short.
 */
#include "tasks/WhenAll.h"

namespace Tasks
{
namespace Detail
{
void FirstFailure::Add(std::exception_ptr exception) noexcept
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const OperationCanceledException&)
    {
        if (!_cancellation) _cancellation = exception;
    }
    catch (...)
    {
        if (!_failure) _failure = exception;
    }
}

void FirstFailure::RethrowIfAny() const
{
    // Outcomes of cancelled, failure A, failure B rethrow A: the earlier cancellation yields to
    // it.
    if (_failure) std::rethrow_exception(_failure);
    if (_cancellation) std::rethrow_exception(_cancellation);
}
}  // namespace Detail

Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    Detail::FirstFailure failure;
    for (Task<void>& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            failure.Add(std::current_exception());
        }
    }
    failure.RethrowIfAny();
}
}  // namespace Tasks

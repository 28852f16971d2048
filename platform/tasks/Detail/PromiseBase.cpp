/*
 * Handles the end of a task's coroutine frame: it records failures, unlinks the frame from its
 * Task and from the tasks around it, and decides when the frame is destroyed.
 */
#include "tasks/Detail/PromiseBase.h"

#include "tasks/OperationCanceledException.h"
#include "tasks/UnobservedExceptions.h"

namespace Tasks::Detail
{
void ForgetDoomed(PromiseBase* promise) noexcept;  // PlayerLoop.cpp

PromiseBase::~PromiseBase()
{
    // Empties the owning Task, which then counts as cancelled.
    if (owner != nullptr) *owner = nullptr;
    // A task that outlives its awaiter must not resume a destroyed frame.
    if (child != nullptr && child->parent == this)
    {
        child->parent = nullptr;
        child->continuation = {};
    }
    if (parent != nullptr && parent->child == this) parent->child = nullptr;
    if (IsClearing()) ForgetDoomed(this);
}

void PromiseBase::unhandled_exception() noexcept
{
    exception = std::current_exception();
    try
    {
        // Rethrowing is how the stored exception's type is found out.
        std::rethrow_exception(exception);
    }
    catch (const OperationCanceledException&)
    {
        canceled = true;
    }
    catch (...)
    {
    }
}

void ReleaseFinished(PromiseBase& promise) noexcept
{
    if (promise.exception && !promise.observed) ReportUnobservedException(promise.exception);
    promise.self.destroy();
}

void Abandon(PromiseBase& promise) noexcept
{
    // Cleared first, since a detached frame may end after the Task is gone or holds another
    // promise, and its destructor writes through `owner`.
    promise.owner = nullptr;
    if (promise.self.done())
        ReleaseFinished(promise);
    else if (IsClearing())
        promise.self.destroy();
    else
        promise.detached = true;
}
}  // namespace Tasks::Detail

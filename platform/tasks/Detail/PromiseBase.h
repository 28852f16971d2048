#pragma once

#include <exception>

#include "tasks/Detail/Coroutine.h"

namespace Tasks::Detail
{
/// State shared by every task coroutine, whatever its result type.
class PromiseBase
{
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    void unhandled_exception() noexcept;

    std::coroutine_handle<> self;
    /// The coroutine awaiting this one, resumed when this one finishes.
    std::coroutine_handle<> continuation;
    /// Promise of the awaiting coroutine, when it is a task; links a chain so it can be torn down from its
    /// root (PlayerLoop::Clear).
    PromiseBase* parent = nullptr;
    /// The task this coroutine is suspended on, if any.
    PromiseBase* child = nullptr;
    /// The owning Task's pointer to this promise; cleared when the frame goes away first.
    PromiseBase** owner = nullptr;

    std::exception_ptr exception;
    bool canceled = false;  // the exception is an OperationCanceledException
    bool observed = false;  // someone awaited the outcome
    bool detached = false;  // no Task owns the frame any more; it frees itself when it finishes
};

/// True while PlayerLoop::Clear tears coroutines down: a Task dropped then destroys its pending coroutine
/// instead of detaching it.
bool IsClearing() noexcept;

/// Frees a finished frame, first reporting a failure that nobody awaited.
void ReleaseFinished(PromiseBase& promise) noexcept;

/// Lets go of a frame owned by a Task that is being destroyed or forgotten.
void Abandon(PromiseBase& promise) noexcept;

struct FinalAwaiter
{
    bool await_ready() const noexcept { return false; }

    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept
    {
        PromiseBase& promise = handle.promise();
        if (promise.continuation)
        {
            std::coroutine_handle<> next = promise.continuation;
            if (promise.parent != nullptr && promise.parent->child == &promise)
                promise.parent->child = nullptr;
            promise.continuation = {};
            promise.parent = nullptr;
            return next;
        }
        if (promise.detached) ReleaseFinished(promise);  // destroys this frame; nothing touches it afterwards
        return std::noop_coroutine();
    }

    void await_resume() const noexcept {}
};
}  // namespace Tasks::Detail

#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "tasks/CancellationToken.h"
#include "tasks/Detail/Coroutine.h"
#include "tasks/Detail/PromiseBase.h"
#include "tasks/OperationCanceledException.h"
#include "tasks/UnobservedExceptions.h"

namespace Tasks
{
template <class T = void>
class Task;

namespace Detail
{
template <class T>
class TaskPromise : public PromiseBase
{
public:
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }

    // By value, so `co_return {};` and implicit conversions work as in a plain return.
    void return_value(T value) { result.emplace(std::move(value)); }

    std::optional<T> result;
};

template <>
class TaskPromise<void> : public PromiseBase
{
public:
    Task<void> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
};
}  // namespace Detail

/// An asynchronous operation written as a coroutine. It starts at once and runs synchronously until its
/// first suspension, so code before the first co_await has run when the call returns.
///
/// Move-only. `co_await task` gives the result or rethrows the failure; on a finished task it continues at
/// once. Only one coroutine may await a pending task.
///
/// Dropping a pending Task does not stop the coroutine: it runs on as if forgotten and frees itself when it
/// finishes. A failure nobody awaited (forgotten, or dropped) goes to the unobserved-failure handler once.
///
/// An empty Task (default-constructed, moved from, forgotten, or whose coroutine PlayerLoop::Clear
/// destroyed) counts as cancelled: awaiting it throws OperationCanceledException.
template <class T>
class Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(promise_type* promise) noexcept : _promise(promise) { _promise->owner = &_promise; }
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr))
    {
        if (_promise != nullptr) _promise->owner = &_promise;
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            _promise = std::exchange(other._promise, nullptr);
            if (_promise != nullptr) _promise->owner = &_promise;
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    /// Finished in any way: with a result, a failure or a cancellation.
    bool IsCompleted() const { return _promise == nullptr || _promise->self.done(); }
    /// Finished with a failure other than a cancellation.
    bool IsFaulted() const
    {
        return IsCompleted() && _promise != nullptr && _promise->exception && !_promise->canceled;
    }
    /// Finished with an OperationCanceledException (or empty).
    bool IsCanceled() const { return _promise == nullptr || (_promise->self.done() && _promise->canceled); }

    /// Detaches the coroutine: it runs on, and a failure goes to the unobserved-failure handler (a
    /// cancellation is dropped silently). The Task is empty afterwards.
    void Forget() { Release(); }

    /// The outcome of a finished task without awaiting it: the result, or the failure rethrown.
    /// Throws std::logic_error while the task is pending.
    decltype(auto) GetResult() &
    {
        if (!IsCompleted()) throw std::logic_error("Task.GetResult: the task has not completed");
        return Outcome<false>(_promise);
    }
    decltype(auto) GetResult() &&
    {
        if (!IsCompleted()) throw std::logic_error("Task.GetResult: the task has not completed");
        return Outcome<true>(_promise);
    }

    /// Awaiting a named task copies a copyable result, so it can be awaited again; awaiting a temporary
    /// (or std::move(task)) moves it out.
    template <bool MoveResult>
    struct Awaiter
    {
        Task& task;
        Detail::PromiseBase* suspendedOn = nullptr;

        bool await_ready() const noexcept { return task.IsCompleted(); }

        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting)
        {
            Detail::PromiseBase* promise = task._promise;
            if (promise->continuation)
                throw std::logic_error("Task: only one coroutine may await a pending task");
            promise->continuation = awaiting;
            if constexpr (std::is_base_of_v<Detail::PromiseBase, P>)
            {
                promise->parent = &awaiting.promise();
                awaiting.promise().child = promise;
            }
            suspendedOn = promise;
        }

        decltype(auto) await_resume()
        {
            if (suspendedOn != nullptr && suspendedOn->detached)
            {
                // The Task was dropped while we waited on it: nobody else will free the finished frame.
                struct FreeFrame
                {
                    Detail::PromiseBase* promise;
                    ~FreeFrame() { Detail::ReleaseFinished(*promise); }
                } freeFrame{suspendedOn};
                return Outcome<true>(suspendedOn);
            }
            return Outcome<MoveResult>(task._promise);
        }
    };

    Awaiter<false> operator co_await() & noexcept { return Awaiter<false>{*this}; }
    Awaiter<true> operator co_await() && noexcept { return Awaiter<true>{*this}; }

private:
    void Release() noexcept
    {
        if (_promise != nullptr) Detail::Abandon(*std::exchange(_promise, nullptr));
    }

    template <bool MoveResult>
    static std::conditional_t<std::is_void_v<T>, void, T> Outcome(Detail::PromiseBase* promise)
    {
        if (promise == nullptr)
            throw OperationCanceledException("The task was destroyed before it completed.");
        promise->observed = true;
        if (promise->exception) std::rethrow_exception(promise->exception);
        if constexpr (!std::is_void_v<T>)
        {
            auto& result = *static_cast<promise_type*>(promise)->result;
            if constexpr (MoveResult || !std::is_copy_constructible_v<T>)
                return std::move(result);
            else
                return result;
        }
    }

    Detail::PromiseBase* _promise = nullptr;
};

namespace Detail
{
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept
{
    self = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    self = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    return Task<void>(this);
}
}  // namespace Detail

/// A task that has already completed.
inline Task<void> CompletedTask()
{
    co_return;
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value)
{
    co_return std::forward<T>(value);
}

template <class T = void>
Task<T> FromException(std::exception_ptr exception)
{
    co_await std::suspend_never{};  // makes this a coroutine, so the throw below fails the task
    std::rethrow_exception(exception);
}

template <class T = void>
Task<T> FromCanceled()
{
    return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}
}  // namespace Tasks

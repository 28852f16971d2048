#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "tasks/Detail/Coroutine.h"
#include "tasks/OperationCanceledException.h"
#include "tasks/Task.h"

namespace Tasks
{
namespace Detail
{
template <class T>
struct CompletionState
{
    struct Waiter;

    bool completed = false;
    std::exception_ptr exception;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::vector<Waiter*> waiters;

    struct Waiter
    {
        std::shared_ptr<CompletionState> state;
        std::coroutine_handle<> handle;
        bool queued = false;

        explicit Waiter(std::shared_ptr<CompletionState> s) : state(std::move(s)) {}
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        // A waiting frame destroyed before completion (PlayerLoop::Clear) must not be resumed later.
        ~Waiter()
        {
            if (queued) std::erase(state->waiters, this);
        }

        bool await_ready() const noexcept { return state->completed; }
        void await_suspend(std::coroutine_handle<> h)
        {
            handle = h;
            state->waiters.push_back(this);
            queued = true;
        }
        std::conditional_t<std::is_void_v<T>, void, T> await_resume() const
        {
            if (state->exception) std::rethrow_exception(state->exception);
            if constexpr (!std::is_void_v<T>)
            {
                // Every task taken from the source gets the result; move-only results go to the first.
                if constexpr (std::is_copy_constructible_v<T>)
                    return *state->value;
                else
                    return std::move(*state->value);
            }
        }
    };

    // Waiters resume one at a time, in the order they started waiting, each before the next is looked at:
    // a resumed waiter may destroy another waiting frame.
    void ResumeWaiters()
    {
        while (!waiters.empty())
        {
            Waiter* waiter = waiters.front();
            waiters.erase(waiters.begin());
            waiter->queued = false;
            waiter->handle.resume();
        }
    }
};
}  // namespace Detail

/// A task completed by hand. A handle: copies refer to the same source. Every GetTask() returns a new task
/// that completes when the source does; setting the source resumes the awaiters synchronously, inside the
/// Set call. TrySet... return false when the source has already completed; Set... throw std::logic_error
/// then.
template <class T = void>
class TaskCompletionSource
{
    using State = Detail::CompletionState<T>;

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    Task<T> GetTask() const { return Await(_state); }

    bool IsCompleted() const { return _state->completed; }

    template <class U = T>
    requires(!std::is_void_v<T> && std::constructible_from<T, U&&>) bool TrySetResult(U&& value)
    {
        if (_state->completed) return false;
        _state->value.emplace(std::forward<U>(value));
        Complete();
        return true;
    }

    bool TrySetResult() requires std::is_void_v<T>
    {
        if (_state->completed) return false;
        Complete();
        return true;
    }

    /// Throws std::invalid_argument for a null exception.
    bool TrySetException(std::exception_ptr exception)
    {
        if (!exception) throw std::invalid_argument("TaskCompletionSource.TrySetException: null exception");
        if (_state->completed) return false;
        _state->exception = std::move(exception);
        Complete();
        return true;
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    template <class U = T>
    requires(!std::is_void_v<T> && std::constructible_from<T, U&&>) void SetResult(U&& value)
    {
        if (!TrySetResult(std::forward<U>(value))) ThrowCompleted();
    }

    void SetResult() requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowCompleted();
    }

    void SetException(std::exception_ptr exception)
    {
        if (!TrySetException(std::move(exception))) ThrowCompleted();
    }

    void SetCanceled()
    {
        if (!TrySetCanceled()) ThrowCompleted();
    }

private:
    static Task<T> Await(std::shared_ptr<State> state)
    {
        if constexpr (std::is_void_v<T>)
            co_await typename State::Waiter(std::move(state));
        else
            co_return co_await typename State::Waiter(std::move(state));
    }

    void Complete()
    {
        _state->completed = true;
        // Keep the state alive while awaiters run: one of them may drop the last source handle.
        std::shared_ptr<State> state = _state;
        state->ResumeWaiters();
    }

    [[noreturn]] static void ThrowCompleted()
    {
        throw std::logic_error("TaskCompletionSource: the task has already completed");
    }

    std::shared_ptr<State> _state;
};
}  // namespace Tasks

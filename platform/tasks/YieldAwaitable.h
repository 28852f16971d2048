#pragma once

#include <type_traits>

#include "tasks/Detail/Coroutine.h"
#include "tasks/Detail/PromiseBase.h"
#include "tasks/PlayerLoop.h"
#include "tasks/PlayerLoopTiming.h"

namespace Tasks
{
/// Suspends the awaiting coroutine until the next run of a frame phase (never the run in progress).
/// Allocates nothing in steady state.
class YieldAwaitable
{
public:
    explicit YieldAwaitable(PlayerLoopTiming timing) noexcept : _timing(timing) {}

    bool await_ready() const noexcept { return false; }

    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const
    {
        Detail::PromiseBase* promise = nullptr;
        if constexpr (std::is_base_of_v<Detail::PromiseBase, P>) promise = &handle.promise();
        PlayerLoop::Enqueue(_timing, handle, promise);
    }

    void await_resume() const noexcept {}

private:
    PlayerLoopTiming _timing;
};

/// `co_await Tasks::Yield(timing)` continues at the next run of that phase.
inline YieldAwaitable Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update) noexcept
{
    return YieldAwaitable(timing);
}
}  // namespace Tasks

#pragma once

#include <cstddef>

#include "tasks/Detail/Coroutine.h"
#include "tasks/PlayerLoopTiming.h"

namespace Tasks
{
namespace Detail
{
class PromiseBase;
}

/// The queues of coroutines waiting for a frame phase. The engine drives it; everything runs on one thread.
class PlayerLoop
{
public:
    /// Resumes every coroutine that waited for `timing` when the run began. Coroutines that start waiting
    /// during the run wait for the next one. Throws std::logic_error if called from inside a run of the
    /// same phase.
    static void Run(PlayerLoopTiming timing);

    /// Frame time in seconds since start (the engine's Time.time), set before each frame's phases.
    static void SetTime(double seconds);
    static double Time();

    /// Coroutines waiting in any phase.
    static std::size_t PendingCount();

    /// Destroys every coroutine waiting for a phase, together with the chain of tasks awaiting it, and
    /// resets the time to 0. Tasks owned elsewhere become empty (cancelled). For test isolation and shutdown.
    static void Clear();

    /// Queues `handle` for the next run of `timing`. `promise` is its task promise, or null for a foreign
    /// coroutine. Used by the awaitables; allocates only when a queue outgrows its capacity.
    static void Enqueue(PlayerLoopTiming timing, std::coroutine_handle<> handle,
                        Detail::PromiseBase* promise);
};
}  // namespace Tasks

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Timer/Data/FiniteTimerEntry.h"
#include "Common/Timer/Data/PeriodicTimerEntry.h"
#include "Common/Timer/Data/TimerId.h"
#include "Common/Timer/Data/TimerInfo.h"
#include "tasks/CancellationToken.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

namespace Common::Timer
{
/// The application's timer service: finite timers (one end call) and periodic timers, ticked once
/// per frame, in the update phase, with the engine's scaled frame delta. Timers count game time: no
/// tick runs while Engine::GamePause holds the game.
///
///     TimerHandler timers;
///     timers.Initialize();
///     timers.Run();                                        // ticks once now, then every frame
///     Data::TimerInfo info(false, 0.0f, 1.0f, nullptr, [] { ShowPopup(); });
///     Data::TimerId id = timers.AddTimer(info);            // fires on the first tick past 1 s
///     timers.RemoveTimer(id);                              // or stop it early
///     timers.Dispose();                                    // the loop ends at its next frame
///
/// A finite timer fires on the first tick after which its accumulated time exceeds its range
/// (strictly), then removes itself; a periodic timer calls back at most once per tick with the
/// overshoot and restarts at its full period. A request with both parts shares one id: removing it
/// stops both, so a finished finite part also ends its periodic part.
///
/// Removal is deferred to the start of the next tick and callbacks may add or remove timers freely;
/// timers added during a pass are first ticked on a later pass. A steady tick allocates nothing.
/// Main thread only.
class TimerHandler
{
public:
    /// Initial capacity of each timer list.
    static constexpr std::size_t TimersCapacity = 5;

    TimerHandler() = default;
    /// Ends the loop if Dispose was not called.
    ~TimerHandler();
    TimerHandler(const TimerHandler&) = delete;
    TimerHandler& operator=(const TimerHandler&) = delete;

    /// Empties the lists, resets the ids to 0 and makes a new cancellation source. A loop started
    /// before is ended, so calling it again never leaves two loops ticking.
    void Initialize();

    /// Starts the update loop without waiting for it; its first tick runs before Run returns.
    /// Throws std::logic_error before Initialize.
    void Run();

    Data::TimerId AddTimer(const Data::TimerInfo& info);
    /// Stops the timer at the start of the next tick. Unknown ids are ignored.
    void RemoveTimer(Data::TimerId id);

    /// Cancels the loop; it performs no further tick. Safe to call more than once.
    void Dispose();

    /// One pass of the loop: pending removals, then finite, then periodic timers. `deltaTime` in
    /// seconds. The loop calls it every frame; call it directly to drive the timers yourself.
    void Tick(float deltaTime);

    std::size_t FiniteTimerCount() const noexcept { return _finiteTimers.size(); }
    std::size_t PeriodicTimerCount() const noexcept { return _periodicTimers.size(); }

private:
    // Takes the token by value: after Dispose the frame only reads its own copy and ends, even if
    // the handler is gone by then.
    Tasks::Task<void> InternalUpdate(Tasks::CancellationToken token);

    void RemoveTimers();
    void UpdateFiniteTimers(float deltaTime);
    void UpdatePeriodicTimers(float deltaTime);

    std::optional<Tasks::CancellationTokenSource> _cancellationTokenSource;
    std::int32_t _currentTimerId = 0;
    std::vector<Data::FiniteTimerEntry> _finiteTimers;
    std::vector<Data::PeriodicTimerEntry> _periodicTimers;
    // First in, first out: drained front to back at the start of each tick, then cleared
    // (keeping its capacity).
    std::vector<Data::TimerId> _timersToRemove;
};
}  // namespace Common::Timer

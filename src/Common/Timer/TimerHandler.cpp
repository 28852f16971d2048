/*
 * Counts timers down by frame time and runs their callbacks. Initialize resets the lists and the
 * token source, then Run starts InternalUpdate, which ticks once per frame unless the game is
 * paused. A tick applies the queued removals, then handles finite timers, then periodic ones.
 * Callbacks may add or remove timers, so removals are queued and the passes go by index.
 */
#include "Common/Timer/TimerHandler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/GamePause.h"
#include "engine/Time.h"
#include "tasks/PlayerLoopTiming.h"
#include "tasks/YieldAwaitable.h"

namespace Common::Timer
{
namespace
{
constexpr std::size_t RemovalQueueCapacity = 2;

// Puts a callback back into its entry after the call, also when the call throws. The entry is
// looked up again by index because the callback may have appended entries and so moved the list.
template <class Entries, class Callback>
class CallbackLoan
{
public:
    // The callback runs from this local object: an append that reallocates the list would
    // otherwise move the function while it is executing.
    CallbackLoan(Entries& entries, std::size_t index, Callback Entries::value_type::*member)
        : _entries(entries), _index(index), _member(member), _callback(std::move(entries[index].*member))
    {
    }
    // The index still names the same entry, because AddTimer only appends and RemoveTimer only
    // queues.
    ~CallbackLoan() { _entries[_index].*_member = std::move(_callback); }
    CallbackLoan(const CallbackLoan&) = delete;
    CallbackLoan& operator=(const CallbackLoan&) = delete;

    Callback& Get() noexcept { return _callback; }

private:
    Entries& _entries;
    std::size_t _index;
    Callback Entries::value_type::*_member;
    Callback _callback;
};
}  // namespace

TimerHandler::~TimerHandler()
{
    // The update loop uses this object; once cancelled, it checks its own token after the yield
    // and ends before touching the handler again.
    Dispose();
}

void TimerHandler::Initialize()
{
    // A loop of an earlier Initialize could never be stopped once its source is replaced.
    Dispose();

    _finiteTimers.clear();
    _finiteTimers.reserve(TimersCapacity);
    _periodicTimers.clear();
    _periodicTimers.reserve(TimersCapacity);
    _timersToRemove.clear();
    _timersToRemove.reserve(RemovalQueueCapacity);
    _cancellationTokenSource.emplace();
    // Ids restart at 0, so an id kept from before this call may name one of the new timers.
    _currentTimerId = 0;
}

void TimerHandler::Run()
{
    if (!_cancellationTokenSource)
    {
        throw std::logic_error("TimerHandler.Run: Initialize was not called");
    }
    InternalUpdate(_cancellationTokenSource->Token()).Forget();
}

Data::TimerId TimerHandler::AddTimer(const Data::TimerInfo& info)
{
    // The periodic and the finite part of a request share this id, so one RemoveTimer drops both.
    const Data::TimerId id(_currentTimerId++);
    // Copying the callbacks is the only allocation a timer makes, and only for callables too big for
    // std::function's inline storage. Appending from inside a tick is safe: the passes index the lists.
    if (info.WithPeriodicUpdate)
    {
        // The period goes in twice, as the fixed length and as the first countdown, so the first
        // call comes after a full period.
        _periodicTimers.push_back(
            Data::PeriodicTimerEntry{id, info.Period, info.PeriodicCallback, info.Period});
    }
    if (info.DurationType == Data::TimerDurationType::Infinite)
    {
        return id;
    }
    _finiteTimers.push_back(Data::FiniteTimerEntry{id, info.EndCallback, info.TimeRange});
    return id;
}

void TimerHandler::RemoveTimer(Data::TimerId id)
{
    // An id that matches no entry is skipped when the queue is applied, so removing a timer twice
    // or after its end changes nothing.
    _timersToRemove.push_back(id);
}

void TimerHandler::Dispose()
{
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource->Dispose();
    }
}

void TimerHandler::Tick(float deltaTime)
{
    // Goes before the passes, so a timer removed between two ticks does not fire even if its time
    // would be up in this one.
    RemoveTimers();
    UpdateFiniteTimers(deltaTime);
    UpdatePeriodicTimers(deltaTime);
}

Tasks::Task<void> TimerHandler::InternalUpdate(Tasks::CancellationToken token)
{
    while (!token.IsCancellationRequested())
    {
        // The loop keeps turning during a pause without ticking, so timers continue afterwards
        // with the time they had left.
        if (!Engine::GamePause::IsPaused())
        {
            Tick(Engine::Time::deltaTime());
        }
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
    }
}

void TimerHandler::RemoveTimers()
{
    for (const Data::TimerId id : _timersToRemove)
    {
        const auto periodic = std::find_if(_periodicTimers.begin(), _periodicTimers.end(),
                                           [id](const Data::PeriodicTimerEntry& e) { return e.Id == id; });
        if (periodic != _periodicTimers.end())
        {
            _periodicTimers.erase(periodic);
        }
        const auto finite = std::find_if(_finiteTimers.begin(), _finiteTimers.end(),
                                         [id](const Data::FiniteTimerEntry& e) { return e.Id == id; });
        if (finite != _finiteTimers.end())
        {
            _finiteTimers.erase(finite);
        }
    }
    _timersToRemove.clear();
}

void TimerHandler::UpdateFiniteTimers(float deltaTime)
{
    // Timers appended by end callbacks lie beyond this count and begin their countdown with the
    // next tick.
    const std::size_t count = _finiteTimers.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        _finiteTimers[i].LeftTime -= deltaTime;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        // Exactly zero does not fire yet: a 1 s timer at 0.25 s per frame stands at 0 after the
        // fourth tick and fires on the fifth.
        if (_finiteTimers[i].LeftTime < 0.0f)
        {
            const Data::TimerId id = _finiteTimers[i].Id;
            {
                CallbackLoan loan(_finiteTimers, i, &Data::FiniteTimerEntry::EndCallback);
                if (loan.Get())
                {
                    loan.Get()();
                }
            }
            // Takes effect at the next tick, so the periodic part under the same id can still be
            // called once in this tick, after the end callback.
            RemoveTimer(id);
        }
    }
}

void TimerHandler::UpdatePeriodicTimers(float deltaTime)
{
    // Includes periodic timers that an end callback has just added in this tick; they lose
    // deltaTime at once.
    const std::size_t count = _periodicTimers.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        _periodicTimers[i].Period -= deltaTime;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        Data::PeriodicTimerEntry& entry = _periodicTimers[i];
        if (entry.Period < 0.0f)
        {
            // The overshoot is reported, not carried into the next period.
            const float overshoot = -entry.Period;
            // Reset before the call, since a callback that appends may move the list and leave
            // entry dangling. There is one call per tick at most: a full 0.5 s period hit by a 1.2
            // s frame reports 0.7 once and restarts at 0.5.
            entry.Period = entry.PeriodRange;
            CallbackLoan loan(_periodicTimers, i, &Data::PeriodicTimerEntry::PeriodicCallback);
            if (loan.Get())
            {
                loan.Get()(overshoot);
            }
        }
    }
}
}  // namespace Common::Timer

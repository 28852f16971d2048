#pragma once

#include "Common/Timer/Data/TimerId.h"

namespace Common::Timer
{
class TimerHandler;

/// Stops one timer when its owner is torn down: push it onto the owner's disposables.
/// The handler must outlive it.
class TimerDisposable
{
public:
    TimerDisposable(TimerHandler& timerHandler, Data::TimerId timerId) noexcept
        : _timerHandler(&timerHandler), _timerId(timerId)
    {
    }

    void Dispose();

private:
    TimerHandler* _timerHandler;
    Data::TimerId _timerId;
};
}  // namespace Common::Timer

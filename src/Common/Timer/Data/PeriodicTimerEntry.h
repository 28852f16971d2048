#pragma once

#include <functional>

#include "Common/Timer/Data/TimerId.h"

namespace Common::Timer::Data
{
/// A running periodic timer.
struct PeriodicTimerEntry
{
    TimerId Id;
    /// The configured period, seconds.
    float PeriodRange = 0.0f;
    std::function<void(float)> PeriodicCallback;
    /// Seconds left until the next call.
    float Period = 0.0f;
};
}  // namespace Common::Timer::Data

#pragma once

#include <functional>

#include "Common/Timer/Data/TimerId.h"

namespace Common::Timer::Data
{
/// A running finite timer.
struct FiniteTimerEntry
{
    TimerId Id;
    std::function<void()> EndCallback;
    /// Seconds left; the timer fires on the tick that takes it below zero.
    float LeftTime = 0.0f;
};
}  // namespace Common::Timer::Data

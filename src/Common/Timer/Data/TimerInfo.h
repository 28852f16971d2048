#pragma once

#include <functional>
#include <utility>

#include "Common/Timer/Data/TimerDurationType.h"

namespace Common::Timer::Data
{
/// A request for TimerHandler::AddTimer. Times in seconds of scaled game time. Either callback may
/// be empty, in which case that part runs without calling anything.
///
///     TimerInfo popupDelay(false, 0.0f, 1.0f, nullptr, [this] { ShowEndPopup(); });       // once, after 1 s
///     TimerInfo pulse = TimerInfo::Periodic(0.5f, [](float overshoot) { Blink(); });       // every 0.5 s,
///     forever
struct TimerInfo
{
    TimerInfo() = default;

    /// A finite request: EndCallback after `timeRange`; with `withPeriodicUpdate` also
    /// PeriodicCallback every `period` until then.
    TimerInfo(bool withPeriodicUpdate, float period, float timeRange,
              std::function<void(float)> periodicCallback, std::function<void()> endCallback)
        : DurationType(TimerDurationType::Finite),
          WithPeriodicUpdate(withPeriodicUpdate),
          Period(period),
          TimeRange(timeRange),
          PeriodicCallback(std::move(periodicCallback)),
          EndCallback(std::move(endCallback))
    {
    }

    /// A periodic request without end.
    static TimerInfo Periodic(float period, std::function<void(float)> periodicCallback)
    {
        TimerInfo info;
        info.DurationType = TimerDurationType::Infinite;
        info.WithPeriodicUpdate = true;
        info.Period = period;
        info.PeriodicCallback = std::move(periodicCallback);
        return info;
    }

    TimerDurationType DurationType = TimerDurationType::Finite;
    bool WithPeriodicUpdate = false;
    /// Seconds between periodic calls.
    float Period = 0.0f;
    /// Seconds until the end callback of a finite request.
    float TimeRange = 0.0f;
    /// Called with the overshoot: the seconds by which the period was exceeded in that frame.
    std::function<void(float)> PeriodicCallback;
    std::function<void()> EndCallback;
};
}  // namespace Common::Timer::Data

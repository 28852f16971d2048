#pragma once

namespace Common::Timer::Data
{
/// Finite: the request has an end (TimeRange) and an end callback. Infinite: only its periodic part.
enum class TimerDurationType
{
    Finite = 0,
    Infinite = 1,
};
}  // namespace Common::Timer::Data

#pragma once

#include <chrono>

namespace Engine
{
/// The UTC wall clock the game's modules read. The system clock by default; tests fix it or let it move
/// with engine time, so time-dependent logic stays repeatable.
class Clock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();

    /// Fixes the clock at now (it stays there unless AdvanceWithEngineTime is on, then it moves on from now
    /// with Time::timeAsDouble()).
    static void SetUtcNow(TimePoint now);
    /// When on, UtcNow() = start + (Time::timeAsDouble() - engine time at start), where start is the last
    /// SetUtcNow value or, without one, the fixed FixedStart(). When off, a set clock stays frozen.
    static void AdvanceWithEngineTime(bool enabled);
    /// Back to the system clock; advancing off.
    static void Reset();

    /// 2025-01-01T00:00:00Z, the start of headless clocks.
    static TimePoint FixedStart();

    /// Milliseconds since the Unix epoch of UtcNow().
    static long long UtcNowUnixMilliseconds();
};
}  // namespace Engine

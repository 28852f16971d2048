#include "engine/Clock.h"

#include "engine/Time.h"

namespace Engine
{
namespace
{
struct ClockState
{
    bool fixed = false;
    bool advancing = false;
    Clock::TimePoint start{};
    double engineTimeAtStart = 0.0;
};

ClockState g_clock;
}  // namespace

Clock::TimePoint Clock::FixedStart()
{
    // 2025-01-01T00:00:00Z
    return TimePoint(std::chrono::seconds(1735689600));
}

Clock::TimePoint Clock::UtcNow()
{
    if (!g_clock.fixed && !g_clock.advancing) return std::chrono::system_clock::now();
    if (!g_clock.advancing) return g_clock.start;
    const double elapsed = Time::timeAsDouble() - g_clock.engineTimeAtStart;
    return g_clock.start +
           std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(elapsed));
}

void Clock::SetUtcNow(TimePoint now)
{
    g_clock.fixed = true;
    g_clock.start = now;
    g_clock.engineTimeAtStart = Time::timeAsDouble();
}

void Clock::AdvanceWithEngineTime(bool enabled)
{
    if (enabled == g_clock.advancing) return;
    if (enabled)
    {
        if (!g_clock.fixed)
            g_clock.start = FixedStart();
        else
            g_clock.start = UtcNow();
        g_clock.fixed = true;
        g_clock.engineTimeAtStart = Time::timeAsDouble();
        g_clock.advancing = true;
    }
    else
    {
        // Freeze where it is now.
        g_clock.start = UtcNow();
        g_clock.advancing = false;
    }
}

void Clock::Reset()
{
    g_clock = ClockState{};
}

long long Clock::UtcNowUnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}
}  // namespace Engine

/*
 * Serves UTC time in one of three modes: the system clock, a frozen instant, or an instant that
 * moves with engine time. UtcNow picks the mode from two flags in one shared state. The setters
 * store a start instant together with the engine time it belongs to, so elapsed time counts from
 * the last such pairing.
 */
#include "engine/Clock.h"

#include "engine/Runtime.h"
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

ClockState& State()
{
    return Runtime::Owned<ClockState>();
}
}  // namespace

Clock::TimePoint Clock::FixedStart()
{
    // 2025-01-01T00:00:00Z
    return TimePoint(std::chrono::seconds(1735689600));
}

Clock::TimePoint Clock::UtcNow()
{
    if (!State().fixed && !State().advancing) return std::chrono::system_clock::now();
    if (!State().advancing) return State().start;
    const double elapsed = Time::timeAsDouble() - State().engineTimeAtStart;
    return State().start +
           std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(elapsed));
}

void Clock::SetUtcNow(TimePoint now)
{
    State().fixed = true;
    State().start = now;
    State().engineTimeAtStart = Time::timeAsDouble();
}

void Clock::AdvanceWithEngineTime(bool enabled)
{
    if (enabled == State().advancing) return;
    if (enabled)
    {
        if (!State().fixed)
            State().start = FixedStart();
        else
            State().start = UtcNow();
        // Without this the clock would fall back to the system clock once advancing is turned off.
        State().fixed = true;
        State().engineTimeAtStart = Time::timeAsDouble();
        State().advancing = true;
    }
    else
    {
        // Freeze where it is now.
        State().start = UtcNow();
        // Cleared after the read above, since UtcNow would otherwise return the old start and lose
        // the elapsed time.
        State().advancing = false;
    }
}

void Clock::Reset()
{
    State() = ClockState{};
}

long long Clock::UtcNowUnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}
}  // namespace Engine

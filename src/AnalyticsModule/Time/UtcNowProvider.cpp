/*
 * Reads the engine clock and moves its time since 1970 onto the tick scale that starts at year 1.
 */
#include "AnalyticsModule/Time/UtcNowProvider.h"

#include "engine/Clock.h"

#include <chrono>

namespace Orvane::Analytics
{
const UtcNowProvider UtcNowProvider::instance;

DateTime UtcNowProvider::time() const
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The cast cuts off anything finer than one tick of 100 nanoseconds.
    const auto sinceUnixEpoch = std::chrono::duration_cast<Ticks>(Engine::Clock::UtcNow().time_since_epoch());
    return DateTime::FromTicks(DateTime::UnixEpochTicks + sinceUnixEpoch.count());
}
}  // namespace Orvane::Analytics

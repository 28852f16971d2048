#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Analytics
{
/// A UTC moment in 100-nanosecond ticks since 0001-01-01 00:00:00, the resolution and epoch of the stored
/// date-times.
struct DateTime
{
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    /// Ticks at 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    /// Flag the stored form carries to mark a UTC moment.
    static constexpr std::int64_t UtcFlag = std::int64_t{1} << 62;

    std::int64_t ticks = 0;

    static DateTime FromTicks(std::int64_t ticks) { return DateTime{ticks}; }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds)
    {
        return DateTime{UnixEpochTicks + milliseconds * 10'000};
    }
    /// Month 1-12, day 1-31.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The stored form: the ticks with the UTC flag set.
    std::int64_t ToPacked() const { return ticks | UtcFlag; }
    /// Reads the stored form back: the two top bits are the kind, the rest the ticks; 0 reads as the epoch.
    static DateTime FromPacked(std::int64_t packed) { return DateTime{packed & 0x3FFF'FFFF'FFFF'FFFF}; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// Sunday = 0 to Saturday = 6.
    int DayOfWeek() const;

    /// "yyyy-MM-dd".
    std::string ToDateString() const;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const
    {
        return DateTime{ticks + static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    /// Seconds from `earlier` to this moment, with fraction.
    double SecondsSince(DateTime earlier) const
    {
        return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(TicksPerSecond);
    }

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};
}  // namespace Orvane::Analytics

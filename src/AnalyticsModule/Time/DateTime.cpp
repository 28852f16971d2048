/*
 * Converts between tick counts and calendar fields with the std::chrono calendar. Floored division
 * splits the ticks into a whole day and a time within it, and the day number is then shifted to
 * the 1970 epoch that sys_days counts from. Each getter repeats this from the ticks, as no
 * calendar field is stored.
 */
#include "AnalyticsModule/Time/DateTime.h"

#include <fmt/format.h>

#include <chrono>

namespace Orvane::Analytics
{
namespace
{
using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t k_daysToUnixEpoch = 719'162;

// Rounds down where C++ division rounds toward zero: for -1 and 10 the quotient 0 has remainder
// -1, so it becomes -1. Ticks below 0 therefore fall in the day before, not in day 0. The divisor
// must not be 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

year_month_day Civil(const DateTime& time)
{
    const std::int64_t days = FloorDiv(time.ticks, DateTime::TicksPerDay) - k_daysToUnixEpoch;
    return year_month_day{sys_days{std::chrono::days{days}}};
}

std::int64_t TicksOfDay(const DateTime& time)
{
    return time.ticks - FloorDiv(time.ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay;
}
}  // namespace

DateTime DateTime::FromCivil(int yearValue, int monthValue, int dayValue, int hour, int minute, int second)
{
    // The date is not checked: a day past the month's end runs on, so 30 February 2023 becomes 2
    // March. The month must be 1 to 12.
    const sys_days date = year_month_day{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                                         day{static_cast<unsigned>(dayValue)}};
    const std::int64_t days = date.time_since_epoch().count() + k_daysToUnixEpoch;
    // For 1970-01-01 the day count is 719162, and times TicksPerDay that gives UnixEpochTicks.
    return DateTime{days * TicksPerDay + (std::int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond};
}

int DateTime::Year() const
{
    return static_cast<int>(Civil(*this).year());
}
int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}
int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

int DateTime::DayOfYear() const
{
    const auto date = Civil(*this);
    const sys_days first = year_month_day{date.year(), January, std::chrono::day{1}};
    // The difference is 0 on 1 January, hence the added 1.
    return static_cast<int>((sys_days{date} - first).count()) + 1;
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(weekday{sys_days{Civil(*this)}}.c_encoding());
}

std::string DateTime::ToDateString() const
{
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToString() const
{
    // Drops the fraction of a second. 3661 seconds print as 01:01:01.
    const std::int64_t seconds = TicksOfDay(*this) / TicksPerSecond;
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), seconds / 3600, seconds / 60 % 60,
                       seconds % 60);
}
}  // namespace Orvane::Analytics

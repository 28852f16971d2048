#include "AnalyticsModule/Time/DateTime.h"
#include "AnalyticsModule/UserData/AnalyticsUserData.h"

#include <gtest/gtest.h>

namespace
{
using Orvane::Analytics::AnalyticsUserData;
using Orvane::Analytics::DateTime;

struct CohortCase
{
    int year, month, day;
    int weekday;  // Monday = 1 .. Sunday = 7
    int week;
    int dayOfYear;
};

TEST(CohortCalendarTest, WeekdayWeekAndDayOfYear)
{
    const CohortCase cases[] = {
        {2023, 1, 1, 7, 1, 1},                              // a Sunday: the short first week
        {2023, 1, 2, 1, 2, 2},                              // the Monday after starts week 2
        {2023, 1, 8, 7, 2, 8}, {2024, 12, 31, 2, 53, 366},  // leap year, a Tuesday
        {2025, 1, 1, 3, 1, 1},                              // a Wednesday
        {2025, 1, 6, 1, 2, 6},
    };
    for (const auto& c : cases)
    {
        const DateTime date = DateTime::FromCivil(c.year, c.month, c.day, 13, 5, 0);
        SCOPED_TRACE(date.ToDateString());
        EXPECT_EQ(AnalyticsUserData::WeekdayNumber(date), c.weekday);
        EXPECT_EQ(AnalyticsUserData::WeekNumber(date), c.week);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    }
}

TEST(CohortCalendarTest, PackedDateTimesCarryTheUtcFlagAndReadBack)
{
    const DateTime moment = DateTime::FromCivil(2023, 1, 1, 23, 59, 0);
    const std::int64_t packed = moment.ToPacked();
    EXPECT_EQ(packed, moment.ticks + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::FromPacked(packed), moment);
    EXPECT_EQ(DateTime::FromPacked(0).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(moment.ToString(), "2023-01-01 23:59:00");
    // Ticks since year 1, as other tools read the stored value.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
}

TEST(CohortCalendarTest, DeviceTypeSplitsAtSevenInches)
{
    // 100 dpi, a 3:4 screen: diagonal = 5 units of (width / 3).
    EXPECT_EQ(AnalyticsUserData::DeviceType(414.0f, 552.0f, 100.0f), "phone");  // 6.9 inches
    EXPECT_EQ(AnalyticsUserData::DeviceType(420.0f, 560.0f, 100.0f), "phone");  // exactly 7.0
    EXPECT_EQ(AnalyticsUserData::DeviceType(426.0f, 568.0f, 100.0f), "tab");    // 7.1 inches
}
}  // namespace

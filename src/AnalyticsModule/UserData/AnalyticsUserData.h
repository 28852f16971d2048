#pragma once

#include "AnalyticsModule/Time/DateTime.h"
#include "AnalyticsModule/UserData/AUserData.h"

#include <cstdint>
#include <string>

namespace Orvane::Analytics
{
/// The built-in tracker's record: the install cohort, the device, and the session state and counters.
/// Date-times are stored packed (see DateTime::ToPacked).
class AnalyticsUserData : public AUserData
{
public:
    struct ScreenMetrics
    {
        float widthPixels;
        float heightPixels;
        float dpi;
    };

    static constexpr const char* ModuleVersion = "2.7.7";

    std::string appName;
    std::string deviceId;
    /// "tab" or "phone".
    std::string deviceType;
    /// The advertising identifier of the current run.
    std::string idfa_gaid;
    std::int64_t cohortDateTime = 0;
    /// The install date, "yyyy-MM-dd" (UTC).
    std::string cohortDay;
    std::int32_t cohortDayNumber = 0;
    std::int32_t cohortYearNumber = 0;
    /// Monday = 1 to Sunday = 7.
    std::int32_t cohortWeekday = 0;
    std::int32_t cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;
    std::int32_t sessionCount = 0;
    /// Sessions started on the UTC day of the latest session.
    std::int32_t sessionDuringDayCount = 0;
    /// Whole days from the install to the start of the latest session.
    std::int32_t daysAfterInstall = 0;
    /// Days after the install day on which a session started.
    std::int32_t activeDaysAfterInstall = 0;
    /// Seconds of frame time over all sessions.
    std::int32_t timeSpentInGame = 0;
    /// UTC date the install parameters last arrived on, or empty.
    std::string installParamChanged;
    bool isNewUser = false;
    std::int64_t lastSessionDateTime = 0;
    std::int64_t pauseSessionDateTime = 0;
    bool hasOpenSession = false;
    /// When the latest event was tracked.
    std::int64_t lastSeen = 0;
    /// Set by a pause of the open session; cleared when that session resumes and when a session starts.
    bool hasPausedTime = false;

    void InitializeUserData() override;
    bool IsValid() override;
    void Populate(ObjectMap& map) override;
    std::string ToString() const override;
    /// Written by hand: the record is saved with every tracked event.
    void AppendJson(std::string& out) const override;

    /// Monday = 1 to Sunday = 7.
    static std::int32_t WeekdayNumber(DateTime date);
    /// Weeks start on Monday; week 1 is the (possibly short) week holding 1 January.
    static std::int32_t WeekNumber(DateTime date);
    /// "tab" for a diagonal over 7 inches, else "phone"; sizes in pixels, density in dots per inch.
    static std::string DeviceType(float widthPixels, float heightPixels, float dpi);

protected:
    void WriteMembers(nlohmann::ordered_json& json) const override;
    void ReadMembers(const nlohmann::ordered_json& json) override;
};
}  // namespace Orvane::Analytics

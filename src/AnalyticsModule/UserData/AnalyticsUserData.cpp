/*
 * Fills, checks, stores and reports the record of a player's install cohort, device and session
 * counters. InitializeUserData stamps a new record from a single clock reading; a stored one is
 * filled by ReadMembers and then judged by IsValid. Populate copies part of the record into an
 * event's user data under the keys of UserData_AnalyticsModule, while AppendJson writes the stored
 * text through MemberWriter. AppendJson, WriteMembers and ReadMembers share one set of member
 * names, so a new stored field has to be added to the three together.
 */
#include "AnalyticsModule/UserData/AnalyticsUserData.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/Time/UtcNowProvider.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "AnalyticsModule/UserData/UserData_AnalyticsModule.h"
#include "engine/Application.h"
#include "engine/Rendering/Screen.h"
#include "engine/SystemInfo.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <iterator>

namespace Orvane::Analytics
{
namespace
{
// True for an empty string too, since the loop then finds no visible character. The unsigned char
// matters: std::isspace is undefined for the negative values a plain char can hold.
bool IsBlank(const std::string& text)
{
    for (unsigned char c : text)
    {
        if (!std::isspace(c)) return false;
    }
    return true;
}

AnalyticsUserData::ScreenMetrics CurrentScreen()
{
    return AnalyticsUserData::ScreenMetrics{static_cast<float>(Engine::Screen::width()),
                                            static_cast<float>(Engine::Screen::height()),
                                            Engine::Screen::dpi()};
}

// Returns false in every case, so that a check in IsValid can log its reason and fail in one
// statement.
bool Reject(const std::string& message)
{
    AnalyticsDebug::LogError(message);
    return false;
}
}  // namespace

std::int32_t AnalyticsUserData::WeekdayNumber(DateTime date)
{
    // DayOfWeek counts from Sunday = 0, so Sunday alone has to move, to 7; Wednesday stays 3.
    const int weekday = date.DayOfWeek();
    return weekday == 0 ? 7 : weekday;
}

// Finds the weekday of 1 January from the date itself, then counts weeks from the Monday on or
// before it. For Sunday 1 January 2023, d = 0 and w = 0 give j = 0, o = 6 and week 1. For Monday 2
// January, d = 1 and w = 1 give the same o = 6, and (1 + 6) / 7 + 1 = 2.
std::int32_t AnalyticsUserData::WeekNumber(DateTime date)
{
    const int d = date.DayOfYear() - 1;
    const int w = date.DayOfWeek();
    const int j = w - d % 7;
    // Days from Monday to 1 January's weekday, 0 to 6. j can be as low as -6, and % keeps the sign
    // of a negative left side in C++, so the 14 is added first to keep the result from going
    // negative.
    const int o = (j - 1 + 14) % 7;
    return (d + o) / 7 + 1;
}

std::string AnalyticsUserData::DeviceType(float widthPixels, float heightPixels, float dpi)
{
    const double width = static_cast<double>(widthPixels) / dpi;
    const double height = static_cast<double>(heightPixels) / dpi;
    return std::sqrt(width * width + height * height) > 7.0 ? "tab" : "phone";
}

void AnalyticsUserData::InitializeUserData()
{
    // Read once, so that the date, day, weekday and week below describe the same moment even when
    // the call falls around midnight.
    const DateTime now = UtcNowProvider::instance.time();
    lastSessionDateTime = now.ToPacked();
    appName = Engine::Application::productName();
    cohortDateTime = now.ToPacked();
    cohortDay = now.ToDateString();
    cohortDayNumber = now.DayOfYear();
    cohortYearNumber = now.Year();
    cohortWeekday = WeekdayNumber(now);
    cohortWeekNumber = WeekNumber(now);
    // Equal to appVersion at this point; the two are separate fields, so a later change to
    // appVersion leaves the version of the first run intact.
    startVersion = Engine::Application::version();
    deviceId = Engine::SystemInfo::deviceUniqueIdentifier();
    const ScreenMetrics screen = CurrentScreen();
    deviceType = DeviceType(screen.widthPixels, screen.heightPixels, screen.dpi);
    appVersion = Engine::Application::version();
    installParamChanged.clear();
    isNewUser = true;
    activeDaysAfterInstall = 0;
    timeSpentInGame = 0;
}

// Stops at the first failing check, so one reason is logged even when several fields are bad.
// Members missing from the stored text keep their defaults: an absent appName is empty and fails
// here, while an absent sessionCount is 0 and passes. idfa_gaid is not checked and may be empty.
bool AnalyticsUserData::IsValid()
{
    if (IsBlank(appName)) return Reject("appName is invalid");
    if (IsBlank(deviceId)) return Reject("deviceId is invalid");
    if (IsBlank(cohortDay)) return Reject("cohortDay is invalid");
    if (IsBlank(startVersion)) return Reject("startVersion is invalid");
    if (cohortDayNumber <= 0) return Reject("cohortDayNumber is invalid");
    if (cohortYearNumber <= 0) return Reject("cohortYearNumber is invalid");
    if (IsBlank(appVersion)) return Reject("appVersion is invalid");
    if (IsBlank(deviceType)) return Reject("deviceType is invalid");
    if (sessionCount < 0) return Reject("session is invalid :: " + std::to_string(sessionCount));
    if (timeSpentInGame < 0)
        return Reject("timeSpentInGame is invalid :: " + std::to_string(timeSpentInGame));
    return true;
}

// The event keys are not the stored member names: appName is sent as "app", deviceId as "uuid" and
// sessionCount as "session". Session bookkeeping such as lastSessionDateTime, hasOpenSession and
// lastSeen stays in the record and is not sent.
void AnalyticsUserData::Populate(ObjectMap& map)
{
    namespace Keys = UserData_AnalyticsModule;
    map.Add(Keys::APP_NAME, appName);
    map.Add(Keys::DEVICE_ID, deviceId);
    map.Add(Keys::IDFA_GAID, idfa_gaid);
    map.Add(Keys::COHORT_DAY, cohortDay);
    map.Add(Keys::COHORT_DAY_NUMBER, cohortDayNumber);
    map.Add(Keys::COHORT_YEAR_NUMBER, cohortYearNumber);
    map.Add(Keys::COHORT_WEEKDAY, cohortWeekday);
    map.Add(Keys::COHORT_WEEK_NUMBER, cohortWeekNumber);
    map.Add(Keys::START_VERSION, startVersion);
    map.Add(Keys::DEVICE_TYPE, deviceType);
    map.Add(Keys::APP_VERSION, appVersion);
    map.Add(Keys::SESSION_COUNT, sessionCount);
    map.Add(Keys::DAYS_AFTER_INSTALL, daysAfterInstall);
    map.Add(Keys::ACTIVE_DAYS_AFTER_INSTALL, activeDaysAfterInstall);
    map.Add(Keys::TIME_SPENT_IN_GAME, timeSpentInGame);
    map.Add(Keys::INSTALL_PARAMETERS_UPDATED, installParamChanged);
    map.Add(Keys::ANALYTICS_MODULE_VERSION, ModuleVersion);
}

// The readable lines come first and the complete JSON last, so fields the summary lacks, such as
// pauseSessionDateTime, still reach the log.
std::string AnalyticsUserData::ToString() const
{
    return fmt::format("[UserData] lastLoginDateTime:{}\n",
                       DateTime::FromPacked(lastSessionDateTime).ToString()) +
           fmt::format(
               "appName:{} | deviceId:{} | cohortDay:{} | cohortDayNumber:{} | cohortYearNumber:{} | "
               "startVersion:{}\n",
               appName, deviceId, cohortDay, cohortDayNumber, cohortYearNumber, startVersion) +
           fmt::format(
               "appVersion:{} | deviceType:{} | session:{} | daysAfterInstall:{} | timeSpentInGame:{}\n\n",
               appVersion, deviceType, sessionCount, activeDaysAfterInstall, timeSpentInGame) +
           ToJson();
}

namespace
{
// Writes one JSON object straight into the caller's string without building a tree. The braces
// come from the constructor and destructor, so the text is complete only once the writer has gone
// out of scope, and the string must outlive it.
class MemberWriter
{
public:
    explicit MemberWriter(std::string& out) : m_out(out) { m_out.push_back('{'); }
    ~MemberWriter() { m_out.push_back('}'); }

    void Text(std::string_view name, std::string_view value)
    {
        Name(name);
        JsonFields::AppendString(m_out, value);
    }
    template <typename Int>
    void Number(std::string_view name, Int value)
    {
        Name(name);
        fmt::format_to(std::back_inserter(m_out), "{}", value);
    }
    void Flag(std::string_view name, bool value)
    {
        Name(name);
        m_out.append(value ? "true" : "false");
    }

private:
    // Puts a comma before every member but the first. The name is copied without escaping, so it
    // must not contain quotes, backslashes or control characters; the values passed to Text are
    // escaped by AppendString.
    void Name(std::string_view name)
    {
        if (!m_first) m_out.push_back(',');
        m_first = false;
        m_out.push_back('"');
        m_out.append(name);
        m_out.append("\":");
    }

    std::string& m_out;
    bool m_first = true;
};
}  // namespace

// Replaces the base version completely, so it has to write playerPrefsKey itself, and first. Save
// uses this method: a field left out here is lost on the next load even if WriteMembers has it. A
// record starts as {"playerPrefsKey":"k","appName":"Game" and so on.
void AnalyticsUserData::AppendJson(std::string& out) const
{
    // Same members and order as WriteMembers.
    MemberWriter json(out);
    json.Text("playerPrefsKey", playerPrefsKey);
    json.Text("appName", appName);
    json.Text("deviceId", deviceId);
    json.Text("deviceType", deviceType);
    json.Text("idfa_gaid", idfa_gaid);
    json.Number("cohortDateTime", cohortDateTime);
    json.Text("cohortDay", cohortDay);
    json.Number("cohortDayNumber", cohortDayNumber);
    json.Number("cohortYearNumber", cohortYearNumber);
    json.Number("cohortWeekday", cohortWeekday);
    json.Number("cohortWeekNumber", cohortWeekNumber);
    json.Text("startVersion", startVersion);
    json.Text("appVersion", appVersion);
    json.Number("sessionCount", sessionCount);
    json.Number("sessionDuringDayCount", sessionDuringDayCount);
    json.Number("daysAfterInstall", daysAfterInstall);
    json.Number("activeDaysAfterInstall", activeDaysAfterInstall);
    json.Number("timeSpentInGame", timeSpentInGame);
    json.Text("installParamChanged", installParamChanged);
    json.Flag("isNewUser", isNewUser);
    json.Number("lastSessionDateTime", lastSessionDateTime);
    json.Number("pauseSessionDateTime", pauseSessionDateTime);
    json.Flag("hasOpenSession", hasOpenSession);
    json.Number("lastSeen", lastSeen);
    json.Flag("hasPausedTime", hasPausedTime);
}

// Called by the base AppendJson after it has set playerPrefsKey. ordered_json keeps insertion
// order, so the order of these assignments is the order of the output.
void AnalyticsUserData::WriteMembers(nlohmann::ordered_json& json) const
{
    json["appName"] = appName;
    json["deviceId"] = deviceId;
    json["deviceType"] = deviceType;
    json["idfa_gaid"] = idfa_gaid;
    json["cohortDateTime"] = cohortDateTime;
    json["cohortDay"] = cohortDay;
    json["cohortDayNumber"] = cohortDayNumber;
    json["cohortYearNumber"] = cohortYearNumber;
    json["cohortWeekday"] = cohortWeekday;
    json["cohortWeekNumber"] = cohortWeekNumber;
    json["startVersion"] = startVersion;
    json["appVersion"] = appVersion;
    json["sessionCount"] = sessionCount;
    json["sessionDuringDayCount"] = sessionDuringDayCount;
    json["daysAfterInstall"] = daysAfterInstall;
    json["activeDaysAfterInstall"] = activeDaysAfterInstall;
    json["timeSpentInGame"] = timeSpentInGame;
    json["installParamChanged"] = installParamChanged;
    json["isNewUser"] = isNewUser;
    json["lastSessionDateTime"] = lastSessionDateTime;
    json["pauseSessionDateTime"] = pauseSessionDateTime;
    json["hasOpenSession"] = hasOpenSession;
    json["lastSeen"] = lastSeen;
    json["hasPausedTime"] = hasPausedTime;
}

// Members are looked up by name, so their order in the text does not matter, but each name must
// match the one AppendJson writes. A wrong type throws at that member, with the fields above it
// already replaced.
void AnalyticsUserData::ReadMembers(const nlohmann::ordered_json& json)
{
    using namespace JsonFields;
    ReadString(json, {"appName"}, appName);
    ReadString(json, {"deviceId"}, deviceId);
    ReadString(json, {"deviceType"}, deviceType);
    ReadString(json, {"idfa_gaid"}, idfa_gaid);
    ReadInt64(json, {"cohortDateTime"}, cohortDateTime);
    ReadString(json, {"cohortDay"}, cohortDay);
    ReadInt32(json, {"cohortDayNumber"}, cohortDayNumber);
    ReadInt32(json, {"cohortYearNumber"}, cohortYearNumber);
    ReadInt32(json, {"cohortWeekday"}, cohortWeekday);
    ReadInt32(json, {"cohortWeekNumber"}, cohortWeekNumber);
    ReadString(json, {"startVersion"}, startVersion);
    ReadString(json, {"appVersion"}, appVersion);
    ReadInt32(json, {"sessionCount"}, sessionCount);
    ReadInt32(json, {"sessionDuringDayCount"}, sessionDuringDayCount);
    ReadInt32(json, {"daysAfterInstall"}, daysAfterInstall);
    ReadInt32(json, {"activeDaysAfterInstall"}, activeDaysAfterInstall);
    ReadInt32(json, {"timeSpentInGame"}, timeSpentInGame);
    ReadString(json, {"installParamChanged"}, installParamChanged);
    ReadBool(json, {"isNewUser"}, isNewUser);
    ReadInt64(json, {"lastSessionDateTime"}, lastSessionDateTime);
    ReadInt64(json, {"pauseSessionDateTime"}, pauseSessionDateTime);
    ReadBool(json, {"hasOpenSession"}, hasOpenSession);
    ReadInt64(json, {"lastSeen"}, lastSeen);
    ReadBool(json, {"hasPausedTime"}, hasPausedTime);
}
}  // namespace Orvane::Analytics

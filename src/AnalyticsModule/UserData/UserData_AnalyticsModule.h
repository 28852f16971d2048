/*
 * Names the entries that AnalyticsUserData::Populate puts into the user data, kept apart from the
 * member names of the stored JSON so that either can change without the other.
 */
#pragma once

namespace Orvane::Analytics::UserData_AnalyticsModule
{
// Keys the built-in tracker's record adds to every event's user data.
inline constexpr const char* APP_NAME = "app";
// Filled from deviceId; the stored record calls the same value "deviceId".
inline constexpr const char* DEVICE_ID = "uuid";
inline constexpr const char* IDFA_GAID = "idfa_gaid";
inline constexpr const char* COHORT_DAY = "cohort_day";
inline constexpr const char* COHORT_DAY_NUMBER = "cohort_day_number";
inline constexpr const char* COHORT_YEAR_NUMBER = "cohort_year_number";
inline constexpr const char* COHORT_WEEKDAY = "cohort_weekday";
inline constexpr const char* COHORT_WEEK_NUMBER = "cohort_week_number";
inline constexpr const char* START_VERSION = "start_version";
inline constexpr const char* DEVICE_TYPE = "device_type";
inline constexpr const char* APP_VERSION = "app_version";
// Carries sessionCount, the running number of sessions, not a session identifier.
inline constexpr const char* SESSION_COUNT = "session";
inline constexpr const char* DAYS_AFTER_INSTALL = "days_after_install";
inline constexpr const char* ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
inline constexpr const char* TIME_SPENT_IN_GAME = "time_spent_in_game";
inline constexpr const char* INSTALL_PARAMETERS_UPDATED = "install_parameters_updated";
// Filled from the constant ModuleVersion, so it describes the running code and is not read from
// the stored record.
inline constexpr const char* ANALYTICS_MODULE_VERSION = "analytics_module_version";
}  // namespace Orvane::Analytics::UserData_AnalyticsModule

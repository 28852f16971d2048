
#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

// Every player setting the game keeps, stored in damaged forms, one game run per form with every setting
// damaged at once: the game must start, run its ten seconds, log the recovery each module documents, and
// leave alone what it has no reason to write.
namespace
{
namespace fs = std::filesystem;
using Engine::PlayerPrefs;
using Stored = Reliability::StoredValue;
using Reliability::Describe;

// What a module does with a stored value it cannot use.
enum class Fate
{
    Kept,     // reads it as absent or refused and leaves it as it is
    Renewed,  // replaces it with a fresh record (a JSON object) on this run
    Cached,   // an identifier: a blank one is fetched again and cached, any other is used
};

struct Setting
{
    const char* key;
    bool isInt;
    const char* sound;       // a readable stored form, the base of the truncated and padded forms
    const char* wrongTypes;  // the record's members with values of the wrong type or range
    Fate fate;
    const char* recoveryLog;  // logged when the value is unreadable; nullptr: the module logs nothing
};

const Setting Settings[] = {
    {"HighScore", false, R"({"HighScore":1250})", R"({"HighScore":1e400})", Fate::Kept,
     "Player setting 'HighScore' is not a best-score record"},
    {"Analytics_Events_To_Track", false,
     R"({"m_data":[{"eventName":"LEVEL_UP","m_eventDataKeys":["count"],"m_eventDataValues":["5"],"m_userDataKeys":[],"m_userDataValues":[],"endPoint":3}]})",
     R"({"m_data":[{"eventName":7,"m_eventDataKeys":"count","endPoint":"x"}]})", Fate::Renewed,
     "Saved data is corrupted, creating new Queue"},
    {"AnalyticsModule_User_Data", false,
     R"({"playerPrefsKey":"AnalyticsModule_User_Data","appName":"Knapsack Knight","deviceId":"e1b5f8b7-e18c-41b1-86f3-2a4e59113f09",)"
     R"("deviceType":"phone","idfa_gaid":"","cohortDateTime":5251027882562522325,"cohortDay":"2026-12-30","cohortDayNumber":364,)"
     R"("cohortYearNumber":2026,"cohortWeekday":3,"cohortWeekNumber":53,"startVersion":"0.1.0","appVersion":"0.1.0",)"
     R"("sessionCount":3,"sessionDuringDayCount":1,"daysAfterInstall":0,"activeDaysAfterInstall":0,"timeSpentInGame":95,)"
     R"("installParamChanged":"","isNewUser":false,"lastSessionDateTime":5251027882562522325,"pauseSessionDateTime":0,)"
     R"("hasOpenSession":false,"lastSeen":0,"hasPausedTime":false})",
     R"({"playerPrefsKey":5,"sessionCount":"3","isNewUser":"no","timeSpentInGame":[]})", Fate::Renewed,
     "Creating new user (AnalyticsModule_User_Data)"},
    {"NO_USER_DATA", false, R"({"playerPrefsKey":"NO_USER_DATA"})", R"({"playerPrefsKey":[]})", Fate::Kept,
     nullptr},
    {"Analytics_InstallParameters", false,
     R"({"playerPrefsKey":"Analytics_InstallParameters","m_adjustInit":{"adid":"a","network":"Organic"},"m_haveBeenReceived":true})",
     R"({"playerPrefsKey":"Analytics_InstallParameters","m_adjustInit":"a","m_haveBeenReceived":"yes"})",
     Fate::Renewed, "Creating new user (Analytics_InstallParameters)"},
    {"Analytics_Conversion_Data", false, R"({"m_keys":["af_status"],"m_values":["Organic"]})",
     R"({"m_keys":"af_status","m_values":[1]})", Fate::Kept,
     "Stored conversion data (Analytics_Conversion_Data)"},
    {"PROGRESSION_EVENTS_TRACKED_KEY", false, R"({"list":["LEVEL_1"]})", R"({"list":[1,null]})", Fate::Kept,
     "PROGRESSION_EVENTS_TRACKED_KEY is unreadable"},
    {"TOS_AND_PP_1_ACCEPTED", true, "1", "[1]", Fate::Kept, "player setting TOS_AND_PP_1_ACCEPTED"},
    {"ALLOW_PERSONALIZED_ADS_1", true, "1", "[1]", Fate::Kept, "player setting ALLOW_PERSONALIZED_ADS_1"},
    {"UserConsent_Analytics_UserData", false, R"({"playerPrefsKey":"UserConsent_Analytics_UserData"})",
     R"({"playerPrefsKey":{}})", Fate::Renewed, "Creating new user (UserConsent_Analytics_UserData)"},
    {"CACHED ADVERTISING IDENTIFIER", false, "38400000-8cf0-11bd-b23e-10b96e40000d", "[]", Fate::Cached,
     nullptr},
};

struct DamagedForm
{
    const char* name;
    Stored (*make)(const Setting&);
    bool readable;  // the record still reads (nothing to recover from)
    // Settings that take this form for "nothing stored" (an empty text, or a text setting stored as an
    // integer, which the settings read as absent) and so have nothing to log.
    std::vector<std::string> readAsAbsent = {};
};

std::string Pad(const Setting& s)
{
    // A sound record with a 1 MB member the readers do not know.
    std::string text = s.sound;
    if (text.front() != '{') return std::string(1 << 20, 'f');
    return "{\"padding\":\"" + std::string(1 << 20, 'x') + "\"," + text.substr(1);
}

const DamagedForm Forms[] = {
    {"Empty",
     [](const Setting&) -> Stored { return std::string(); },
     false,
     {"Analytics_Events_To_Track", "Analytics_Conversion_Data", "PROGRESSION_EVENTS_TRACKED_KEY"}},
    {"WhiteSpace",
     [](const Setting&) -> Stored { return std::string(" \n\t "); },
     false,
     {"Analytics_Conversion_Data"}},
    {"TruncatedJson",
     [](const Setting& s) -> Stored
     {
         const std::string sound = s.sound;
         return sound.substr(0, sound.size() / 2 + 1);
     },
     false},
    {"WrongShape", [](const Setting&) -> Stored { return std::string(R"(["wrong","shape"])"); }, false},
    {"WrongTypes", [](const Setting& s) -> Stored { return std::string(s.wrongTypes); }, false},
    // Integer settings stored as text, text settings stored as integers.
    {"WrongKind",
     [](const Setting& s) -> Stored { return s.isInt ? Stored(std::string(s.sound)) : Stored(1); },
     false,
     {"Analytics_Events_To_Track", "Analytics_Conversion_Data", "PROGRESSION_EVENTS_TRACKED_KEY"}},
    {"DeeplyNested", [](const Setting&) -> Stored { return std::string(100000, '['); }, false},
    {"VeryLarge", [](const Setting& s) -> Stored { return s.isInt ? Stored(INT_MAX) : Stored(Pad(s)); },
     true},
};

// Values nothing in the game may touch.
constexpr const char* SentinelKey = "reliability.sentinel";
constexpr int SentinelValue = 4242;

// Test names and failure messages show the case by name.
void PrintTo(const DamagedForm& value, std::ostream* out)
{
    *out << value.name;
}

class DamagedSettingsTest : public HeadlessTest, public ::testing::WithParamInterface<DamagedForm>
{
};

TEST_P(DamagedSettingsTest, TheGameStartsPlaysAndRecoversEverySetting)
{
    const DamagedForm& form = GetParam();
    PlayerPrefs::Close();
    const fs::path directory = dataDirectory() / "game" / "data";
    fs::create_directories(directory);

    ASSERT_TRUE(PlayerPrefs::Open(directory));
    std::map<std::string, Stored> damaged;
    for (const Setting& setting : Settings)
    {
        const Stored value = form.make(setting);
        damaged[setting.key] = value;
        if (const int* i = std::get_if<int>(&value))
            PlayerPrefs::SetInt(setting.key, *i);
        else
            PlayerPrefs::SetString(setting.key, std::get<std::string>(value));
    }
    PlayerPrefs::SetInt(SentinelKey, SentinelValue);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    const auto run = Reliability::RunGame(directory);
    ASSERT_TRUE(run.ExitedCleanly()) << "status " << run.status << "; the end of the output:\n"
                                     << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000
                                                                                   : 0);
    // A damaged answer to the terms asks again, and the game waits paused behind the question for all of
    // its ten seconds: the simulation never runs.
    EXPECT_EQ(run.lastTrace, "") << run.lastTrace.substr(0, 200);
    EXPECT_EQ(run.output.find("terminate called"), std::string::npos);

    const auto after = Reliability::StoredRows(directory);
    for (const auto& [key, value] : after)
    {
        const bool known = key == SentinelKey || damaged.count(key) != 0;
        EXPECT_TRUE(known) << "the game wrote an unknown setting " << key;
    }
    ASSERT_TRUE(after.count(SentinelKey));
    EXPECT_EQ(std::get<int>(after.at(SentinelKey)), SentinelValue);

    for (const Setting& setting : Settings)
    {
        SCOPED_TRACE(setting.key);
        const Stored& before = damaged.at(setting.key);
        const auto found = after.find(setting.key);
        ASSERT_NE(found, after.end()) << "the setting was deleted";
        const Stored& now = found->second;
        switch (setting.fate)
        {
            case Fate::Kept:
                EXPECT_TRUE(now == before)
                    << "rewritten: " << Describe(before) << " became " << Describe(now);
                break;
            case Fate::Renewed:
            {
                const std::string* text = std::get_if<std::string>(&now);
                ASSERT_NE(text, nullptr) << Describe(now);
                const auto json = nlohmann::json::parse(*text, nullptr, false);
                EXPECT_TRUE(json.is_object()) << "not a fresh record: " << Describe(now);
                break;
            }
            case Fate::Cached:
            {
                const std::string* text = std::get_if<std::string>(&now);
                ASSERT_NE(text, nullptr) << Describe(now);
                EXPECT_FALSE(text->find_first_not_of(" \n\t") == std::string::npos)
                    << "a blank identifier stays";
                break;
            }
        }
        const bool absent = std::find(form.readAsAbsent.begin(), form.readAsAbsent.end(), setting.key) !=
                            form.readAsAbsent.end();
        if (setting.recoveryLog != nullptr && !form.readable && !absent)
        {
            EXPECT_NE(run.output.find(setting.recoveryLog), std::string::npos) << "no recovery logged";
        }
        if (setting.recoveryLog != nullptr && form.readable)
        {
            EXPECT_EQ(run.output.find(setting.recoveryLog), std::string::npos)
                << "a readable record was replaced";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Form, DamagedSettingsTest, ::testing::ValuesIn(Forms),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

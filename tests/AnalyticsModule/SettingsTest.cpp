/*
 * Checks how analytics settings get from JSON into an AnalyticsModuleSettings object and how that
 * object is then judged. The first test goes through Load; the other two hand JSON straight to
 * FromJson, with a file name that comes back at the head of its messages. Reading and judging are
 * separate steps: a wrong shape throws a DataError while reading, an unregistered tracker is
 * logged and left out, and IsValid reports on the finished object.
 */
#include "AnalyticsTest.h"

#include "engine/DataError.h"

namespace AnalyticsTests
{
namespace
{
using SettingsTest = AnalyticsTest;
using Json = nlohmann::ordered_json;

TEST_F(SettingsTest, ShippedAssetListsBothTrackersAndEnablesAttribution)
{
    AnalyticsModuleSettings::SetLoader(nullptr);
    // Load looks tracker names up in the registry, so this one must be registered first; an
    // unknown name would be dropped and leave fewer than two trackers.
    TrackerRegistry::Register("UserConsentTracker", [] { return std::make_shared<ProbeTracker>(); });
    const auto shipped = AnalyticsModuleSettings::Load();
    ASSERT_EQ(shipped->trackers.size(), 2u);
    EXPECT_EQ(shipped->trackers[0], TrackerRegistry::Get("AnalyticsModuleTracker"));
    EXPECT_EQ(shipped->trackers[1], TrackerRegistry::Get("UserConsentTracker"));
    EXPECT_TRUE(shipped->isAdjustEnabled());
    EXPECT_TRUE(shipped->isAmplitudeEnabled());
    EXPECT_FALSE(shipped->isFirebaseEnabled());
    EXPECT_EQ(shipped->adjustAppToken(), std::optional<std::string>(""));
    EXPECT_EQ(shipped->maxSessionPauseTime, 300.0f);
    EXPECT_EQ(shipped->maxWaitForInstallParameters, 10.0f);

    // Shipped without keys: the editor's check says so.
    std::vector<std::string> errors;
    EXPECT_FALSE(shipped->IsValid(errors));
    // Comparing whole vectors fixes the order of the messages too: Amplitude first, then Adjust.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Invalid Amplitude key", "Adjust app token cannot be empty"}));
}

TEST_F(SettingsTest, MissingMembersKeepDefaultsAndEnumerationsReadByNameOrNumber)
{
    const auto read = AnalyticsModuleSettings::FromJson(
        Json::parse(
            R"({"adjustEnvironment":"Production","adjustLogLevel":4,"amplitudeApiKey":"k",)"
            R"("adjustAndroidAppToken":"tok","trackers":["AnalyticsModuleTracker","NotInThisBuild"]})"),
        "Settings.json");
    EXPECT_EQ(read->adjustEnvironment, AnalyticsModuleSettings::EnvironmentType::Production);
    EXPECT_EQ(read->adjustLogLevel, AnalyticsModuleSettings::LogLevel::Error);
    EXPECT_EQ(read->maxSessionPauseTime, 300.0f);
    EXPECT_TRUE(read->enableAdjustIos);
    // Two names go in and one tracker comes out. The message below still counts by position in the
    // JSON array, so the dropped name is trackers[1].
    ASSERT_EQ(read->trackers.size(), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Settings.json: trackers[1]: no tracker is registered as \"NotInThisBuild\""));
    std::vector<std::string> errors;
    EXPECT_TRUE(read->IsValid(errors));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsTest, WrongShapesNameTheFileAndMember)
{
    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"maxSessionPauseTime":"long"})", "Settings.json: maxSessionPauseTime: expected a number"},
        {R"({"enableAdjustAndroid":1})", "Settings.json: enableAdjustAndroid: expected true or false"},
        {R"({"adjustEnvironment":"Staging"})",
         "Settings.json: adjustEnvironment: expected an integer or one of"},
        {R"({"trackers":"AnalyticsModuleTracker"})",
         "Settings.json: trackers: expected an array of tracker names"},
        {R"({"trackers":[3]})", "Settings.json: trackers[0]: expected a tracker name"},
        {R"([1])", "Settings.json: (root): expected an object"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        try
        {
            AnalyticsModuleSettings::FromJson(Json::parse(c.json), "Settings.json");
            ADD_FAILURE() << "no error";
        }
        catch (const Engine::DataError& error)
        {
            // A prefix match: rfind from position 0 can succeed only at the start. The rest of the
            // text, such as the names listed after "one of", is left open.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}
}  // namespace
}  // namespace AnalyticsTests

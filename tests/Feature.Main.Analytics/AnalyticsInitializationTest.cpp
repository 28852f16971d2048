#include "Feature.Main.UserConsent/StartupTest.h"

#include <fstream>

#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "Feature.Main.Analytics/AnalyticsInitialization.h"
#include "Feature.Main.Analytics/AnalyticsStartup.h"
#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "engine/DataError.h"
#include "engine/PlayerPrefs.h"

namespace StartupTests
{
namespace
{
using Orvane::Analytics::AnalyticsModule;
namespace Sdk = Engine::Vendor::Attribution;

class AnalyticsInitializationTest : public StartupTest
{
protected:
    /// Both start-ups as the root controller creates them, consent first.
    void CreateStartups()
    {
        CreateStartup<Feature::Main::UserConsent::UserConsentInitialization>("UserConsentInitialization");
        CreateStartup<Feature::Main::Analytics::AnalyticsInitialization>("AnalyticsInitialization");
    }

    /// Engine time at which the analytics start-up wrote its last line (at most `seconds` in).
    float AnalyticsFinishedAt(float seconds)
    {
        EXPECT_TRUE(RunUntilLogged(AnalyticsFinished, seconds));
        return Engine::Time::time();
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text)
    {
        const auto path = dataDirectory() / name;
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(AnalyticsInitializationTest, FinishesHalfASecondInWhenInstallParametersCameInAnEarlierRun)
{
    Engine::PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    Engine::PlayerPrefs::SetString(
        Orvane::Analytics::InstallParameters::PLAYER_PREFS_KEY,
        R"({"playerPrefsKey":"Analytics_InstallParameters","m_haveBeenReceived":true})");
    CreateStartups();

    EXPECT_NEAR(AnalyticsFinishedAt(2.0f), 0.5f, 3 * frameDelta());
    // With the terms accepted before, the consent start-up is done within its own start.
    EXPECT_EQ(StartupLines(),
              (std::vector<std::string>{ConsentStarted, "UserConsent: isTrackingAllowed: True",
                                        ConsentFinished, AnalyticsStarted, AnalyticsFinished}));
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    // The identifier reached the module from the consent module (the desktop has none to give).
    EXPECT_EQ(*AnalyticsModule::GetUserData("idfa_gaid"),
              Orvane::Analytics::Value(std::string("00000000-0000-0000-0000-000000000000")));
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Warning, "advertising identifier"));
    RunFrames(1);
    EXPECT_EQ(Engine::Scene::Find("AnalyticsInitialization"), nullptr);
}

TEST_F(AnalyticsInitializationTest, FirstLaunchWaitsForTheAttributionWithoutWaitingForTheLegalTerms)
{
    CreateStartups();
    RunSeconds(1.0f);
    EXPECT_NE(ShownButton("Accept"), nullptr);
    EXPECT_FALSE(Logged(AnalyticsFinished));

    // No attribution arrives: the module gives up waiting 10 s after it started.
    EXPECT_NEAR(AnalyticsFinishedAt(12.0f), 10.5f, 3 * frameDelta());
    EXPECT_EQ(StartupLines(),
              (std::vector<std::string>{ConsentStarted, AnalyticsStarted, AnalyticsFinished}));
    EXPECT_NE(ShownCanvas(), nullptr) << "the legal terms are still waiting for the player";
    EXPECT_NE(Engine::Scene::Find("UserConsentInitialization"), nullptr);
}

// The end of the run destroys the module while it waits for the attribution: the wait is cancelled, and
// the start-up does not claim to have finished.
TEST_F(AnalyticsInitializationTest, AnEndDuringTheAttributionWaitIsNotAFinishedInitialization)
{
    Engine::PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    CreateStartups();
    RunSeconds(2.0f);
    ASSERT_TRUE(AnalyticsModule::isInitialized());
    Engine::GameObject* module = Engine::Scene::Find("__AnalyticsModule__");
    ASSERT_NE(module, nullptr);
    Engine::Object::Destroy(module);
    RunFrames(2);

    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Initialization Canceled!"));
    EXPECT_FALSE(Logged(AnalyticsFinished));
    EXPECT_NE(Engine::Scene::Find("AnalyticsInitialization"), nullptr);
}

TEST_F(AnalyticsInitializationTest, AttributionFromAFileEndsTheWaitWhenItArrives)
{
    Engine::PlayerPrefs::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    Feature::Main::Analytics::SetAttributionFile(
        WriteFile("attribution.json",
                  R"({"attribution": {"adid": "adid-9", "network": "Organic"}, "delaySeconds": 2})"));
    CreateStartups();

    // Counted from the attribution client's start, which the module makes half a second in; the client
    // and the module each take a frame or so to pass it on.
    EXPECT_NEAR(AnalyticsFinishedAt(5.0f), 2.5f, 5 * frameDelta());
    ASSERT_EQ(Sdk::AttributionSdk::deliveredAttributions().size(), 1u);
    EXPECT_EQ(Sdk::AttributionSdk::deliveredAttributions()[0].adid, "adid-9");
}

TEST_F(AnalyticsInitializationTest, MissingConsentSettingsAreLoggedAndLeaveTheObject)
{
    // An assets folder without the consent module's settings.
    Engine::Application::SetAssetsPath(dataDirectory());
    CreateStartup<Feature::Main::Analytics::AnalyticsInitialization>("AnalyticsInitialization");
    RunSeconds(1.0f);
    Engine::Application::SetAssetsPath({});

    EXPECT_EQ(StartupLines(), std::vector<std::string>{AnalyticsStarted});
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Exception, "User Consent/Settings"));
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    EXPECT_NE(Engine::Scene::Find("AnalyticsInitialization"), nullptr);
}

TEST_F(AnalyticsInitializationTest, UnusableAttributionFilesAreRefusedWithTheirName)
{
    const std::vector<std::pair<std::string, std::string>> files = {
        {"missing.json", ""},
        {"broken.json", "{\"attribution\": "},
        {"shape.json", R"({"attribution": "Organic", "delaySeconds": 1})"},
    };
    for (const auto& [name, text] : files)
    {
        SCOPED_TRACE(name);
        const auto path = text.empty() ? dataDirectory() / name : WriteFile(name, text);
        try
        {
            Feature::Main::Analytics::SetAttributionFile(path);
            ADD_FAILURE() << "accepted";
        }
        catch (const Engine::DataError& error)
        {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
        EXPECT_EQ(Sdk::AttributionSdk::pendingDeliveries(), 0u);
    }
}
}  // namespace
}  // namespace StartupTests

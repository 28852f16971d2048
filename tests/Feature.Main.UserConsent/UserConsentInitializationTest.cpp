/*
 * Follows the consent start-up from its creation to its removal. On a first launch it shows the
 * legal terms and finishes after Accept has been tapped and the popup has closed; with the
 * acceptance already stored it finishes at once. The tests watch the log lines, the stored
 * acceptance and the start-up's object, which goes after success and stays after a failure.
 */
#include "StartupTest.h"

#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "UserConsentModule/UserConsentSettings.h"
#include "engine/PlayerPrefs.h"

namespace StartupTests
{
namespace
{
using Orvane::UserConsent::UserConsentModule;
// Holds 1 once the terms are accepted. The tests read it with a default of 0, so a missing key
// counts as not accepted.
constexpr const char* AcceptedKey = "TOS_AND_PP_1_ACCEPTED";

class UserConsentInitializationTest : public StartupTest
{
protected:
    /// Starts the consent start-up on a first launch and runs until its popup has finished opening.
    void ShowPopupOnFirstLaunch()
    {
        CreateStartup<Feature::Main::UserConsent::UserConsentInitialization>("UserConsentInitialization");
        for (int frame = 0; frame < 60 && ShownButton("Accept") == nullptr; ++frame) RunFrames(1);
        ASSERT_NE(ShownButton("Accept"), nullptr) << "the shipped templates must load";
        RunSeconds(0.5f);  // the opening clip
    }
};

TEST_F(UserConsentInitializationTest, FirstLaunchFinishesOnlyAfterTheTouchedAcceptHasClosedThePopup)
{
    ShowPopupOnFirstLaunch();
    EXPECT_FALSE(Logged(ConsentFinished));
    ASSERT_NE(Engine::Scene::Find("UserConsentInitialization"), nullptr);

    Tap(*ShownButton("Accept"));
    // The closing clip plays before the popup answers.
    EXPECT_FALSE(Logged(ConsentFinished));
    EXPECT_NE(ShownCanvas(), nullptr);
    // Taken after Tap has run its two frames, one for the press and one for the release, so the
    // wait measured below begins just after the release.
    const float tapped = Engine::Time::time();
    ASSERT_TRUE(RunUntilLogged(ConsentFinished, 2.0f));
    // The limit of 2 seconds above is well beyond the expected 0.35, so a closing that takes too
    // long fails here with its measured time.
    EXPECT_NEAR(Engine::Time::time() - tapped, 0.35f, 4 * frameDelta());

    EXPECT_EQ(StartupLines(), (std::vector<std::string>{
                                  ConsentStarted, "UserConsent: isTrackingAllowed: True", ConsentFinished}));
    EXPECT_TRUE(Logged("<color=#DB8C83>[User Consent] </color>Legal Terms button pressed: ACCEPT"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AcceptedKey, 0), 1);
    // The finish line is written before the objects are gone, so the lookups wait one more frame.
    RunFrames(1);
    EXPECT_EQ(ShownCanvas(), nullptr);
    EXPECT_EQ(Engine::Scene::Find("UserConsentInitialization"), nullptr);
}

TEST_F(UserConsentInitializationTest, LaterLaunchShowsNothingAndFinishesInItsFirstFrame)
{
    // Has to be stored before the start-up is created, since that reads it in its first frame.
    Engine::PlayerPrefs::SetInt(AcceptedKey, 1);
    CreateStartup<Feature::Main::UserConsent::UserConsentInitialization>("UserConsentInitialization");
    RunFrames(1);
    EXPECT_EQ(StartupLines(), (std::vector<std::string>{
                                  ConsentStarted, "UserConsent: isTrackingAllowed: True", ConsentFinished}));
    EXPECT_EQ(ShownCanvas(), nullptr);
    EXPECT_EQ(Engine::Scene::Find("UserConsentInitialization"), nullptr);
    // A popup can take several frames to appear, so one look after the first frame would not prove
    // that none is coming.
    RunFrames(30);
    EXPECT_EQ(ShownCanvas(), nullptr);
}

TEST_F(UserConsentInitializationTest, LegalLinksOnThePopupOpenTheirAddressesAndLeaveItOpen)
{
    ShowPopupOnFirstLaunch();
    Tap(*ShownButton("TermsOfService"));
    Tap(*ShownButton("PrivacyPolicy"));
    // A repeated tap on the same link must open its address again, which gives three entries in
    // the order of the taps.
    Tap(*ShownButton("TermsOfService"));
    EXPECT_EQ(Engine::Application::openedURLs(),
              (std::vector<std::string>{ShippedAddress("docs/legal/terms.html"),
                                        ShippedAddress("docs/legal/privacy.html"),
                                        ShippedAddress("docs/legal/terms.html")}));
    RunSeconds(1.0f);
    EXPECT_NE(ShownCanvas(), nullptr);
    EXPECT_FALSE(Logged(ConsentFinished));
    // Reading the legal texts does not count as accepting them.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AcceptedKey, 0), 0);
}

TEST_F(UserConsentInitializationTest, FailedPopupIsLoggedAndLeavesTheObject)
{
    // Settings without templates: the popup cannot be shown.
    UserConsentModule::InitializeWith(std::make_unique<Orvane::UserConsent::UserConsentSettings>());
    // Created after the module has received the empty settings, so that it works with those and
    // not with the shipped ones.
    CreateStartup<Feature::Main::UserConsent::UserConsentInitialization>("UserConsentInitialization");
    RunFrames(3);
    EXPECT_EQ(StartupLines(), std::vector<std::string>{ConsentStarted});
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Exception, "m_canvas: expected a canvas template key"));
    EXPECT_NE(Engine::Scene::Find("UserConsentInitialization"), nullptr);
}
}  // namespace
}  // namespace StartupTests

/*
 * Checks how the consent settings are read and how the module comes to life from them. The shipped
 * asset must give its template names, texts and tracker, while broken JSON must raise a DataError
 * that carries the source and the path of the faulty member. Trackers are shared through the
 * analytics registry, so identity is tested by comparing addresses. The last test initialises the
 * static module twice and expects the first instance to stay.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConsentTestFixture.h"
#include "UserConsentModule/UserConsentSettings.h"
#include "UserConsentModule/UserConsentTracker.h"
#include "engine/DataError.h"

namespace ConsentTests
{
namespace
{
using Orvane::UserConsent::UserConsentModule;
using Orvane::UserConsent::UserConsentSettings;
using Json = nlohmann::ordered_json;

using SettingsTest = ConsentTest;

TEST_F(SettingsTest, ShippedAssetNamesItsTemplatesTrackerAndLegalAddresses)
{
    auto settings = UserConsentSettings::Load();
    EXPECT_EQ(settings->canvas().name(), "UserConsentCanvas");
    EXPECT_EQ(settings->legalTermsPopup().name(), "LegalTermsPopup");
    EXPECT_EQ(settings->personalizedAdsPopup().name(), "PersonalizedAdsPopup");
    EXPECT_EQ(
        settings->nsUserTrackingUsageDescription(),
        "This allows the developer and its partners to provide you with a more personalized ad and user "
        "experience");
    // Texts that ship with the game, named from the game's root (the links turn them into addresses).
    EXPECT_EQ(settings->privacyPolicyUrl(), "docs/legal/privacy.html");
    EXPECT_EQ(settings->termsOfServiceUrl(), "docs/legal/terms.html");
    // The analytics module lists the same tracker by name: both must hold one instance.
    EXPECT_EQ(&settings->tracker(), Orvane::Analytics::TrackerRegistry::Get("UserConsentTracker").get());
}

// The first call to tracker() creates and registers the tracker; the second has to return that
// same object, or the registry and the settings would hold different ones.
TEST_F(SettingsTest, TrackerIsCreatedWhenTheAssetSetsNone)
{
    UserConsentSettings settings;
    auto& tracker = settings.tracker();
    EXPECT_EQ(&settings.tracker(), &tracker);
    EXPECT_EQ(tracker.playerPrefsKey(), "UserConsent_Analytics_UserData");
    EXPECT_EQ(&tracker, Orvane::Analytics::TrackerRegistry::Get("UserConsentTracker").get());
}

TEST_F(SettingsTest, MalformedAssetsNameTheMember)
{
    struct Case
    {
        const char* json;
        const char* path;
    };
    // An empty path means the document itself is wrong, here an array where an object is due. The
    // last two rows pass a string, the right JSON type, so it is the tracker's name that is
    // refused.
    const Case cases[] = {
        {R"([])", ""},
        {R"({"m_canvas": 3})", "m_canvas"},
        {R"({"m_legalTermsPopup": {"key": "x"}})", "m_legalTermsPopup"},
        {R"({"m_privacyPolicyUrl": false})", "m_privacyPolicyUrl"},
        {R"({"forceLegalTermsPopup": "yes"})", "forceLegalTermsPopup"},
        {R"({"m_tracker": "NoSuchTracker"})", "m_tracker"},
        {R"({"m_tracker": "AnalyticsModuleTracker"})", "m_tracker"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        try
        {
            UserConsentSettings::FromJson(Json::parse(c.json), "Settings.json");
            // Reached only when the broken document was accepted without an exception.
            ADD_FAILURE() << "accepted";
        }
        catch (const Engine::DataError& error)
        {
            EXPECT_EQ(error.Source(), "Settings.json");
            EXPECT_EQ(error.Path(), c.path);
        }
    }
    // Missing and null members keep the defaults.
    auto defaults = UserConsentSettings::FromJson(Json::parse(R"({"m_canvas": null})"), "Settings.json");
    // A null canvas reads as an unset reference, not as an error.
    EXPECT_FALSE(defaults->canvas().IsSet());
    EXPECT_FALSE(defaults->forceLegalTermsPopup);
}

TEST_F(SettingsTest, ModuleIsCreatedOnceOnFirstUse)
{
    UserConsentModule::Initialize();
    auto* legal = &UserConsentModule::legalTerms();
    UserConsentModule::Initialize();
    // An equal address shows that the second Initialize kept the existing module.
    EXPECT_EQ(&UserConsentModule::legalTerms(), legal);
    // The desktop stands in for Android: one query of the Java bridge, which has no identifier here.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info).size(), 2u);
    EXPECT_TRUE(UserConsentModule::advertisingIdentifier().isTrackingAllowed());
    EXPECT_EQ(UserConsentModule::settings().legalTermsPopup().name(), "LegalTermsPopup");
}
}  // namespace
}  // namespace ConsentTests

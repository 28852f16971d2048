/*
 * Plays both consent popups from the assets the game ships, with their real clips and buttons.
 * Set-up points the asset loader at the shipped catalog and replaces the fixture's module; a test
 * then starts a showing, runs frames until the popup appears, clicks a button and runs frames
 * until the task completes. Loading and clips advance with the frames, so each wait is bounded.
 * The module state and recorded events last through a test, which lets the second one check three
 * answers in a row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Feature.Main.UserConsent/UserConsentComponentTypes.h"
#include "PopupFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/AssetLoader.h"

namespace ConsentTests
{
namespace
{
using Orvane::UserConsent::LegalTermsPopup;
using Orvane::UserConsent::PersonalizedAdsPopup;
using Orvane::UserConsent::UserConsentModule;

/// The shipped settings and templates, loaded by key through the game's own catalog, with the game's
/// components of the popups (the legal links) registered as the game registers them.
class ShippedTemplatesTest : public PopupTest
{
protected:
    // The component types are registered before the templates are loaded, because the popups hold
    // components that the loader must be able to build.
    void SetUp() override
    {
        PopupTest::SetUp();
        Feature::Main::UserConsent::RegisterComponentTypes();
        Engine::AssetLoader::UseCatalog(
            Engine::AssetCatalog::Load(std::filesystem::path(KK_TEST_SOURCE_DIR) / "assets"));
        UserConsentModule::InitializeWith(Orvane::UserConsent::UserConsentSettings::Load(),
                                          std::make_unique<FixedAdvertisingIdentifier>());
    }

    // The catalog goes first and the base fixture last, the reverse of the set-up.
    void TearDown() override
    {
        Engine::AssetLoader::Clear();
        PopupTest::TearDown();
    }

    /// Runs frames until the task completes (at most `limit`); tells how many ran.
    int RunUntil(const Tasks::Task<void>& task, int limit = 200)
    {
        int frames = 0;
        while (!task.IsCompleted() && frames < limit)
        {
            EndFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ShippedTemplatesTest, LegalTermsPopupClosesThroughItsAcceptButton)
{
    auto task = UserConsentModule::legalTerms().ShowPopupAsync();
    // The templates may take some frames to load, so the popup is polled for rather than expected
    // on return.
    for (int frame = 0; frame < 30 && ShownPopup<LegalTermsPopup>() == nullptr; ++frame) EndFrame();
    // A task that is complete before any press has failed; GetResult then brings out the reason
    // ahead of the bare null check below.
    if (task.IsCompleted())
    {
        EXPECT_NO_THROW(task.GetResult()) << "the templates must load";
    }
    ASSERT_NE(ShownPopup<LegalTermsPopup>(), nullptr);
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("LegalTermsPopup"), 1);

    for (int frame = 0; frame < 30; ++frame) EndFrame();  // the opening clip has played
    EXPECT_FALSE(task.IsCompleted());
    auto* accept = ShownButton("Accept");
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->Click());
    // RunUntil gives up at 200, so a smaller count means that the task completed.
    EXPECT_LT(RunUntil(task), 200);
    EXPECT_TRUE(UserConsentModule::legalTerms().consent());

    EndFrame();
    EXPECT_EQ(ShownCanvas(), nullptr);
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("LegalTermsPopup")) << "released with the canvas";
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("UserConsentCanvas"));
}

TEST_F(ShippedTemplatesTest, PersonalizedAdsPopupAnswersThroughItsButtons)
{
    // Accept comes last because the final check reads the consent left by the last answer.
    for (const char* button : {"Deny", "Cancel", "Accept"})
    {
        SCOPED_TRACE(button);
        auto task = UserConsentModule::personalizedAds().ShowPopupAsync();
        for (int frame = 0; frame < 40 && !ShownButton(button); ++frame) EndFrame();
        ASSERT_NE(ShownButton(button), nullptr);
        EXPECT_TRUE(ShownButton(button)->Click());
        EXPECT_LT(RunUntil(task), 200);
        EndFrame();
    }
    // Three showings send two events each, shown and then clicked, so the clicks sit at 1, 3 and
    // 5.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(*events[1].data.Find("button"), Orvane::Analytics::Value(std::string("deny")));
    EXPECT_EQ(*events[3].data.Find("button"), Orvane::Analytics::Value(std::string("cancel")));
    EXPECT_EQ(*events[5].data.Find("button"), Orvane::Analytics::Value(std::string("accept")));
    EXPECT_TRUE(UserConsentModule::personalizedAds().consent());
}
}  // namespace
}  // namespace ConsentTests

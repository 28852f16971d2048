/*
 * Shows the personalised ads popup from the shipped templates three times, taps a different button
 * each time, and checks the stored answer and that the popup has gone. The popup's task is polled
 * between frames, since it completes only while frames run.
 */
#include "StartupTest.h"

#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "engine/PlayerPrefs.h"

namespace StartupTests
{
namespace
{
using Orvane::UserConsent::UserConsentModule;

class ConsentTemplatesTest : public StartupTest
{
protected:
};

TEST_F(ConsentTemplatesTest, PersonalisedAdsButtonsAnswerThroughTouches)
{
    struct Case
    {
        const char* button;
        int stored;  // "ALLOW_PERSONALIZED_ADS_1" afterwards; -1: never written
    };
    // Cancel has to come first: the stored value is not cleared between cases, so after Deny the
    // key would read 0 instead of the -1 that shows nothing was written.
    const Case cases[] = {{"Cancel", -1}, {"Deny", 0}, {"Accept", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        auto task = UserConsentModule::personalizedAds().ShowPopupAsync();
        for (int frame = 0; frame < 60 && ShownButton(c.button) == nullptr; ++frame) RunFrames(1);
        ASSERT_NE(ShownButton(c.button), nullptr) << "the shipped templates must load";
        RunSeconds(0.5f);
        Tap(*ShownButton(c.button));
        for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NO_THROW(task.GetResult());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("ALLOW_PERSONALIZED_ADS_1", -1), c.stored);
        RunFrames(1);
        EXPECT_EQ(ShownCanvas(), nullptr);
    }
}
}  // namespace
}  // namespace StartupTests

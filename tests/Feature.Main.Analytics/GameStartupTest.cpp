#include "Feature.Main.UserConsent/StartupTest.h"

#include "Feature.Main/ApplicationEntryPoint.h"
#include "engine/UI/Canvas.h"

namespace StartupTests
{
namespace
{
using GameStartupTest = StartupTest;

/// The whole application as it starts: its entry object, the root controller, the game behind. The host
/// does nothing but put the entry component on an object.
TEST_F(GameStartupTest, RootControllerStartsBothBesideTheGameWithTheTermsOnTop)
{
    Engine::GameObject::Create("Entry")
        ->AddComponent<Feature::Implementations::Main::ApplicationEntryPoint>();

    RunSeconds(2.0f);
    ASSERT_NE(ShownButton("Accept"), nullptr);
    const auto canvases = Engine::Canvas::SortedRootCanvases();
    ASSERT_GE(canvases.size(), 2u) << "the game's canvas and the consent canvas";
    EXPECT_EQ(canvases.back()->gameObject(), ShownCanvas()) << "the terms are drawn over the game";
    EXPECT_NE(Engine::Scene::Find("AnalyticsInitialization"), nullptr);

    Tap(*ShownButton("Accept"));
    ASSERT_TRUE(RunUntilLogged(ConsentFinished, 1.0f));
    ASSERT_TRUE(RunUntilLogged(AnalyticsFinished, 10.0f));
    // Both started in the frame after the entry's: half a second, then the ten-second attribution wait.
    EXPECT_NEAR(Engine::Time::time(), 10.5f, 3 * frameDelta());
    RunFrames(1);
    EXPECT_EQ(Engine::Scene::Find("UserConsentInitialization"), nullptr);
    EXPECT_EQ(Engine::Scene::Find("AnalyticsInitialization"), nullptr);
}
}  // namespace
}  // namespace StartupTests

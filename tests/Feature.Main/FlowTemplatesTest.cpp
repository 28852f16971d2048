/*
 * Checks the shipped templates themselves, not the hand-built ones other flow tests use. Each
 * template is loaded through the engine's loader, instantiated, and searched for the components
 * and references the flow reads from it. A template edited so that a reference is lost or a start
 * value changes fails here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/AssetProvider/EngineAssetLoader.h"
#include "Feature.Loading/LoadingScreen.h"
#include "Feature.Main/GameTypes.h"
#include "Feature.MainMenu/UI/MainMenuScreen.h"
#include "Feature.UI/MainCanvas.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "support/HeadlessTest.h"

namespace
{
// The shipped templates of the flow load through the engine's loader and carry what the flow relies on.
class FlowTemplatesTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Comes before any load, since the templates carry game components such as MainCanvas and
        // MainMenuScreen.
        Feature::Implementations::Main::RegisterGameTypes();
        provider = Common::AssetProvider::AssetProviderFactory(
                       std::make_shared<Common::AssetProvider::EngineAssetLoader>())
                       .Create();
    }

    Engine::GameObject* Instance(const std::string& key)
    {
        // The load is given one frame to arrive; a template that takes longer is reported under
        // its key.
        auto load = provider->LoadAsset<Engine::GameObject>(key, {});
        RunFrames(1);
        EXPECT_TRUE(load.IsCompleted()) << key;
        Engine::GameObject* prefab = load.GetResult();
        EXPECT_NE(prefab, nullptr) << key;
        // A googletest ASSERT cannot be used in a function that returns a value, so a missing
        // template is recorded by the EXPECT above and returned as null. Callers must therefore
        // assert on the result before using it.
        return prefab == nullptr ? nullptr : Engine::Object::Instantiate(*prefab);
    }

    std::shared_ptr<Common::AssetProvider::IAssetProvider> provider;
};

TEST_F(FlowTemplatesTest, MainSceneCoverAndMenuTemplatesAreComplete)
{
    Engine::GameObject* canvas = Instance("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* mainCanvas = canvas->GetComponent<Feature::UI::MainCanvas>();
    ASSERT_NE(mainCanvas, nullptr);
    EXPECT_EQ(mainCanvas->MainParent()->gameObject()->ParentObject(), canvas);
    EXPECT_EQ(mainCanvas->LoadingParent()->gameObject()->name(), "Loading");
    EXPECT_NE(mainCanvas->BackgroundParent(), nullptr);

    Engine::GameObject* events = Instance("EventSystem");
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetComponent<Engine::EventSystem>(), nullptr);

    Engine::GameObject* cover = Instance("LoadingScreen");
    ASSERT_NE(cover, nullptr);
    auto* screen = cover->GetComponent<Feature::Loading::LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Canvas(), nullptr);
    ASSERT_NE(screen->CanvasGroup(), nullptr);
    EXPECT_EQ(screen->Canvas()->gameObject(), cover);
    // The cover must start switched off and transparent, or it would be seen before the first fade
    // in.
    EXPECT_FALSE(screen->Canvas()->enabled());
    EXPECT_EQ(screen->CanvasGroup()->alpha(), 0.0f);

    Engine::GameObject* menu = Instance("MainMenu");
    ASSERT_NE(menu, nullptr);
    auto* menuScreen = menu->GetComponent<Feature::MainMenu::UI::MainMenuScreen>();
    ASSERT_NE(menuScreen, nullptr);
    ASSERT_NE(menuScreen->playButton.Get(), nullptr);
    EXPECT_EQ(menuScreen->playButton->gameObject()->ParentObject(), menu);
    // The score label starts disabled; the menu enables it only when there is a score to show.
    EXPECT_FALSE(menuScreen->highScoreText->enabled());
    int clicks = 0;
    // Proves that the button reference is wired through to the screen's event: one press must
    // raise it exactly once, before Click returns.
    menuScreen->PlayButtonClicked.Add([&] { ++clicks; });
    menuScreen->playButton->Click();
    EXPECT_EQ(clicks, 1);
}
}  // namespace

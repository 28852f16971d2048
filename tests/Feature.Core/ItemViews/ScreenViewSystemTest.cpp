/*
 * Exercises the game screen in two stages: first the screen component by itself, then the view
 * system driving it through a real controller and timers. ScreenTemplate builds a prefab, and
 * Screen instantiates it and finds the copied widgets by name, so the tests read the instance and
 * not the template. The system tests write a wave number to the director entity or raise an
 * intent, run frames, then read the label text and group alpha. Waves are numbered from zero in
 * the data, with -1 for no wave yet.
 */
#include "Feature.Core/Ecs/Systems/View/ScreenViewSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Timer/TimerHandler.h"
#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "ServiceContext/ServiceLocatorContext.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

/// A game screen template as the game's is laid out: the counter, the end-of-game group (hidden) with its
/// text, the settings button and the settings popup (closed) with its close button.
struct ScreenTemplate
{
    ScreenTemplate()
    {
        root = Engine::GameObject::CreateTemplate("CoreGameScreen");
        waveText =
            Engine::GameObject::CreateTemplate("Wave", root->transform())->AddComponent<Engine::Text>();
        waveText->SetText("Wave 99");  // a placeholder from the layout
        Engine::GameObject* end = Engine::GameObject::CreateTemplate("EndGame", root->transform());
        end->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
        completed =
            Engine::GameObject::CreateTemplate("Completed", end->transform())->AddComponent<Engine::Text>();
        settings =
            Engine::GameObject::CreateTemplate("Settings", root->transform())->AddComponent<Engine::Button>();
        popup = Engine::GameObject::CreateTemplate("SettingsPopup", root->transform());
        // Closed from the start, so that the first click on the settings button has a visible
        // effect to check.
        popup->SetActive(false);
        close =
            Engine::GameObject::CreateTemplate("Close", popup->transform())->AddComponent<Engine::Button>();
        // The screen component comes last because its setters take pointers to the widgets built
        // above.
        auto* screen = root->AddComponent<CoreGameScreen>();
        screen->SetWaveText(waveText);
        screen->SetEndGameGroup(end->GetComponent<Engine::CanvasGroup>());
        screen->SetCompletedWaveText(completed);
        screen->SetSettingsButton(settings);
        screen->SetCloseSettingsPopupButton(close);
        screen->SetSettingsPopup(popup);
    }

    Engine::GameObject* root = nullptr;
    Engine::Text* waveText = nullptr;
    Engine::Text* completed = nullptr;
    Engine::Button* settings = nullptr;
    Engine::Button* close = nullptr;
    Engine::GameObject* popup = nullptr;
};

/// One instance of the screen, found by its widgets' names.
struct Screen
{
    // Each name must match the one given in ScreenTemplate, since a result of Find is dereferenced
    // at once. Completed needs the path "EndGame/Completed" because it sits under the group, and
    // Close is searched from the popup, which is inactive at that point.
    explicit Screen(const ScreenTemplate& prefab)
    {
        root = Engine::Object::Instantiate(*prefab.root);
        screen = root->GetComponent<CoreGameScreen>();
        wave = root->transform()->Find("Wave")->gameObject()->GetComponent<Engine::Text>();
        endGroup = root->transform()->Find("EndGame")->gameObject()->GetComponent<Engine::CanvasGroup>();
        completed = root->transform()->Find("EndGame/Completed")->gameObject()->GetComponent<Engine::Text>();
        settings = root->transform()->Find("Settings")->gameObject()->GetComponent<Engine::Button>();
        popup = root->transform()->Find("SettingsPopup")->gameObject();
        close = popup->transform()->Find("Close")->gameObject()->GetComponent<Engine::Button>();
    }

    Engine::GameObject* root = nullptr;
    CoreGameScreen* screen = nullptr;
    Engine::Text* wave = nullptr;
    Engine::CanvasGroup* endGroup = nullptr;
    Engine::Text* completed = nullptr;
    Engine::Button* settings = nullptr;
    Engine::Button* close = nullptr;
    Engine::GameObject* popup = nullptr;
};

class CoreGameScreenTest : public ViewSystemFixture
{
};

TEST_F(CoreGameScreenTest, TheCounterCountsWavesFromOneAndIsEmptyBeforeTheFirst)
{
    const ScreenTemplate prefab;
    const Screen s(prefab);
    EXPECT_EQ(s.wave->text(), "") << "a new screen clears the layout's placeholder";

    // The label shows the value plus one, and a negative value empties it. The -1 case follows 4,
    // so it also proves that "Wave 5" is cleared. In the last case 2147483647 + 1 does not fit a
    // 32-bit int, so the sum has to be made in a wider type to read 2147483648.
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "Wave 1"}, {4, "Wave 5"}, {-1, ""}, {2147483647, "Wave 2147483648"}};
    for (const auto& c : cases)
    {
        s.screen->SetWaveCounterValue(c.value);
        EXPECT_EQ(s.wave->text(), c.text) << c.value;
        EXPECT_EQ(s.screen->WaveCount(), c.value);
    }
}

TEST_F(CoreGameScreenTest, TheEndOfGamePopupShowsTheWavesCompleted)
{
    const ScreenTemplate prefab;
    const Screen s(prefab);
    // Value 3 means the fourth wave is running and three are done: the popup prints the raw 3
    // while the counter prints 3 + 1.
    s.screen->SetWaveCounterValue(3);
    s.screen->ShowEndGamePopup();
    EXPECT_EQ(s.endGroup->alpha(), 1.0f);
    EXPECT_EQ(s.completed->text(), "3");
    EXPECT_EQ(s.wave->text(), "Wave 4") << "the counter is left as it was";
    s.screen->HideEndGamePopup();
    EXPECT_EQ(s.endGroup->alpha(), 0.0f);
}

TEST_F(CoreGameScreenTest, TheSettingsPopupOpensAndClosesThroughItsButtonsUntilTheScreenGoes)
{
    const ScreenTemplate prefab;
    const Screen s(prefab);
    EXPECT_TRUE(s.settings->Click());
    EXPECT_TRUE(s.popup->activeSelf());
    EXPECT_TRUE(s.close->Click());
    EXPECT_FALSE(s.popup->activeSelf());
    EXPECT_EQ(prefab.settings->onClick.Count(), 0u) << "the template's buttons are not the instance's";

    // Only the component is destroyed. The buttons and the popup stay alive, so their listener
    // counts can still be read once a frame has run.
    Engine::Object::Destroy(s.screen);
    RunFrames(1);
    EXPECT_EQ(s.settings->onClick.Count(), 0u);
    EXPECT_EQ(s.close->onClick.Count(), 0u);
    // The result of this click is ignored; what matters is that the popup stays closed with no
    // listener left to open it.
    s.settings->Click();
    EXPECT_FALSE(s.popup->activeSelf());
}

// The screen view system over a real game controller, whose timers run with the frames.
class ScreenViewSystemTest : public ViewSystemFixture
{
protected:
    // The order matters: the base fixture comes first, the timers are in the services before the
    // controller is built from them, and the context holds the controller and the screen before
    // Init runs. The director entity starts at -1, so the counter begins empty.
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        timers = std::make_shared<Common::Timer::TimerHandler>();
        timers->Initialize();
        timers->Run();
        services.Set(timers);
        prefab = std::make_unique<ScreenTemplate>();  // templates live in the runtime SetUp made
        screen = std::make_unique<Screen>(*prefab);
        controller = std::make_unique<CoreGameplayController>(services, screen->screen);
        Context().Instances = GameplayContext::InstancesData(nullptr, controller.get(), screen->screen);
        AddSystem<ScreenViewSystem>();
        Init();
        director = World().NewEntity();
        Add(director, Director{-1});
    }

    // The controller goes first, while the timers and the engine runtime still exist, and the base
    // fixture goes last. The prefab and screen wrappers outlive the runtime, but they hold plain
    // pointers and their destructors touch no engine object.
    void TearDown() override
    {
        controller->Dispose();
        controller.reset();
        timers->Dispose();
        ViewSystemFixture::TearDown();
    }

    // Only full alpha counts as shown; a partly faded group would read as hidden.
    bool PopupShown() const { return screen->endGroup->alpha() == 1.0f; }

    std::unique_ptr<ScreenTemplate> prefab;
    std::unique_ptr<Screen> screen;
    Quillfen::ServiceContext::ServiceLocatorContext services;
    std::shared_ptr<Common::Timer::TimerHandler> timers;
    std::unique_ptr<CoreGameplayController> controller;
    int director = -1;
};

TEST_F(ScreenViewSystemTest, TheCounterFollowsTheDirectorEveryFrame)
{
    RunFrames(1);
    EXPECT_EQ(screen->wave->text(), "");
    // Get gives access to the stored component, so the write is what the system sees in the next
    // frame.
    Get<Director>(director).WaveNumber = 0;
    RunFrames(1);
    EXPECT_EQ(screen->wave->text(), "Wave 1");
    Get<Director>(director).WaveNumber = 6;
    RunFrames(1);
    EXPECT_EQ(screen->wave->text(), "Wave 7");
    Get<Director>(director).WaveNumber = -1;  // a reset
    RunFrames(1);
    EXPECT_EQ(screen->wave->text(), "");
}

TEST_F(ScreenViewSystemTest, ThePopupAppearsOneSecondAfterEachEndAndGoesWithTheReset)
{
    // The second round proves that the delay can start again after a reset. The wave number
    // differs per round, 2 then 3, so text left over from the first game would fail the check.
    for (int game = 0; game < 2; ++game)
    {
        Get<Director>(director).WaveNumber = 2 + game;
        MakeIntent<GameEndEvent>();
        // This frame lets the systems take in the end event; the wait is counted from here.
        RunFrames(1);
        RunFrames(54);  // 0.9 s after the end
        EXPECT_FALSE(PopupShown()) << "game " << game;
        // At 60 frames a second, 54 + 12 = 66 frames make 1.1 s. The two checks sit 0.1 s either
        // side of the one-second mark, so the test does not hang on the exact frame.
        RunFrames(12);
        EXPECT_TRUE(PopupShown()) << "game " << game;
        EXPECT_EQ(screen->completed->text(), std::to_string(2 + game));

        MakeIntent<GameResetEvent>();
        RunFrames(1);
        EXPECT_FALSE(PopupShown()) << "game " << game;
    }
    // Two more seconds, twice the delay, so a timer still pending from either game would have
    // fired by now.
    RunFrames(120);
    EXPECT_FALSE(PopupShown()) << "each end shows the popup once";
}
}  // namespace
}  // namespace Feature::Core

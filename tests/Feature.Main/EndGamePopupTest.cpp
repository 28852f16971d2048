#include <gtest/gtest.h>

#include <memory>

#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "FlowFixture.h"
#include "ServiceContext/ServiceLocatorContext.h"
#include "engine/GamePause.h"
#include "engine/Input/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/ModalPause.h"

namespace
{
using Feature::Core::CoreGameplayController;
using Feature::Core::CoreGameScreen;

// A game session over a live screen, with the timers running, and no loads.
class EndGamePopupTest : public FlowTesting::FlowTest
{
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        timers = std::make_shared<Common::Timer::TimerHandler>();
        timers->Initialize();
        timers->Run();
        context.Set(timers);
        context.Set(std::make_shared<Common::AssetProvider::AssetProviderFactory>(loader));
        context.Set(deviceData);

        Engine::GameObject* screenObject = Engine::GameObject::Create("CoreGameScreen");
        endGroup = Engine::GameObject::Create("EndGame", screenObject->transform())
                       ->AddComponent<Engine::CanvasGroup>();
        endGroup->SetAlpha(0.0f);
        completed =
            Engine::GameObject::Create("Completed", endGroup->transform())->AddComponent<Engine::Text>();
        screen = screenObject->AddComponent<CoreGameScreen>();
        best = Engine::GameObject::Create("Best", endGroup->transform())->AddComponent<Engine::Text>();
        newBest = Engine::GameObject::Create("NewBest", endGroup->transform());
        newBest->SetActive(false);
        screen->SetEndGameGroup(endGroup);
        screen->SetCompletedWaveText(completed);
        screen->SetBestText(best);
        screen->SetNewBestText(newBest);
        screen->SetWaveCounterValue(4);
        StartController();
    }

    /// A new session over the stored best score, as the game state makes one after the bootstrap read it.
    void StartController()
    {
        controller.reset();
        deviceData->Initialize();
        controller = std::make_unique<CoreGameplayController>(context, screen);
    }

    void TearDown() override
    {
        controller.reset();
        FlowTest::TearDown();
    }

    bool PopupShown() const { return endGroup->alpha() == 1.0f; }

    Quillfen::ServiceContext::ServiceLocatorContext context;
    std::shared_ptr<Common::Timer::TimerHandler> timers;
    Engine::CanvasGroup* endGroup = nullptr;
    Engine::Text* completed = nullptr;
    Engine::Text* best = nullptr;
    Engine::GameObject* newBest = nullptr;
    CoreGameScreen* screen = nullptr;
    std::shared_ptr<Common::Device::API::DeviceDataProvider> deviceData =
        std::make_shared<Common::Device::API::DeviceDataProvider>();
    std::unique_ptr<CoreGameplayController> controller;
};

TEST_F(EndGamePopupTest, EachEndShowsThePopupOneSecondLater)
{
    for (int game = 0; game < 2; ++game)
    {
        controller->ShowEndGamePopup();
        RunSeconds(0.95f);
        EXPECT_FALSE(PopupShown()) << "game " << game;
        RunSeconds(0.1f);
        EXPECT_TRUE(PopupShown()) << "game " << game;
        EXPECT_EQ(completed->text(), "4");
        screen->HideEndGamePopup();  // what a reset does
    }
    RunSeconds(2.0f);
    EXPECT_FALSE(PopupShown()) << "a timer fired twice";
}

// The best score is written in the frame the game ends, and on disk at once; the popup tells whether it
// was beaten. A damaged stored best counts as 0 and keeps its text until a game actually beats it.
TEST_F(EndGamePopupTest, AGameThatBeatsTheStoredBestStoresItAndThePopupSaysSo)
{
    struct Case
    {
        const char* stored;  ///< nullptr: nothing stored
        int completedWaves;
        const char* storedAfter;
        const char* bestLabel;
        bool newBestShown;
    };
    const Case cases[] = {
        {nullptr, 4, R"({"HighScore":4})", "Best 4", true},
        {R"({"HighScore":7})", 4, R"({"HighScore":7})", "Best 7", false},
        {R"({"HighScore":4})", 4, R"({"HighScore":4})", "Best 4", false},  // equal is not beaten
        {R"({"HighScore":"x"})", 0, R"({"HighScore":"x"})", "Best 0", false},
        {R"({"HighScore":"x"})", 4, R"({"HighScore":4})", "Best 4", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "nothing stored");
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored != nullptr)
        {
            Engine::PlayerPrefs::SetString("HighScore", c.stored);
        }
        Engine::PlayerPrefs::Save();
        StartController();
        screen->SetWaveCounterValue(c.completedWaves);

        controller->ShowEndGamePopup();
        EXPECT_EQ(Engine::PlayerPrefs::GetString("HighScore", "none"), c.storedAfter) << "in the frame";
        Engine::PlayerPrefs::Close();  // what the disk holds
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDirectory()));
        EXPECT_EQ(Engine::PlayerPrefs::GetString("HighScore", "none"), c.storedAfter);

        RunSeconds(1.1f);
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(best->text(), c.bestLabel);
        EXPECT_EQ(newBest->activeSelf(), c.newBestShown);
        screen->HideEndGamePopup();
    }
}

// Escape is the way in and out of the settings, which hold the game while open; the end-of-game popup
// holds nothing, and Escape does not open the settings over another popup that holds the game.
TEST_F(EndGamePopupTest, EscapeOpensAndClosesTheSettingsWhichPauseTheGame)
{
    Engine::GameObject* settings = Engine::GameObject::Create("SettingsPopup", screen->transform());
    settings->AddComponent<Engine::ModalPause>();
    settings->SetActive(false);
    screen->SetSettingsPopup(settings);
    using Engine::GamePause;
    auto escape = [this]
    {
        Engine::Input::PushEscape();
        RunFrames(1);
    };

    controller->ShowEndGamePopup();
    RunSeconds(1.1f);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(GamePause::IsPaused());

    escape();
    EXPECT_TRUE(screen->IsSettingsPopupOpen());
    EXPECT_TRUE(GamePause::IsPaused());
    escape();
    EXPECT_FALSE(screen->IsSettingsPopupOpen());
    EXPECT_FALSE(GamePause::IsPaused());

    GamePause::Hold(GamePause::Reason::ModalPopup);  // the terms are asked first
    escape();
    EXPECT_FALSE(screen->IsSettingsPopupOpen());
    GamePause::Release(GamePause::Reason::ModalPopup);
}

// The delay is game time: a settings popup opened right after the hero fell holds it.
TEST_F(EndGamePopupTest, TheDelayHoldsWhileTheGameIsPaused)
{
    controller->ShowEndGamePopup();
    RunSeconds(0.5f);
    Engine::GamePause::Hold(Engine::GamePause::Reason::ModalPopup);
    RunSeconds(3.0f);
    EXPECT_FALSE(PopupShown());
    Engine::GamePause::Release(Engine::GamePause::Reason::ModalPopup);
    RunSeconds(0.45f);
    EXPECT_FALSE(PopupShown());
    RunSeconds(0.1f);
    EXPECT_TRUE(PopupShown());
}

TEST_F(EndGamePopupTest, DisposingBeforeTheDelayCancelsThePopup)
{
    controller->ShowEndGamePopup();
    RunSeconds(0.5f);
    controller->Dispose();
    RunFrames(1);
    EXPECT_EQ(timers->FiniteTimerCount(), 0u);
    RunSeconds(1.5f);
    EXPECT_FALSE(PopupShown());
}

TEST_F(EndGamePopupTest, ControllerGoesBeforeTheScreenWhenTheGameIsLeft)
{
    controller.reset();
    auto* entry = CreateEntry();
    RunSeconds(1.5f);
    auto& machine = *entry->Controller()->StateMachine();
    auto* state = dynamic_cast<Feature::Core::States::CoreGameState*>(machine.CurrentState());
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->Screen(), nullptr);
    state->Controller()->ShowEndGamePopup();
    RunSeconds(0.5f);

    entry->Controller()->MoveToMainMenu();
    RunSeconds(2.0f);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"GameplayCamera", "CoreGameScreen"}));
    EXPECT_EQ(entry->Context()->Get<Common::Timer::TimerHandler>()->FiniteTimerCount(), 0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
}
}  // namespace

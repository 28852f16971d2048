#include <gtest/gtest.h>

#include <memory>

#include "Common/Timer/TimerHandler.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "FlowFixture.h"
#include "ServiceContext/ServiceLocatorContext.h"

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

        Engine::GameObject* screenObject = Engine::GameObject::Create("CoreGameScreen");
        endGroup = Engine::GameObject::Create("EndGame", screenObject->transform())
                       ->AddComponent<Engine::CanvasGroup>();
        endGroup->SetAlpha(0.0f);
        completed =
            Engine::GameObject::Create("Completed", endGroup->transform())->AddComponent<Engine::Text>();
        screen = screenObject->AddComponent<CoreGameScreen>();
        screen->SetEndGameGroup(endGroup);
        screen->SetCompletedWaveText(completed);
        screen->SetWaveCounterValue(4);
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
    CoreGameScreen* screen = nullptr;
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

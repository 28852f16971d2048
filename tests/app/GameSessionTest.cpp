#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Feature.Bootstrap/BootstrapState.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Loading/LoadingScreen.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/RootGameController.h"
#include "GameSessionFixture.h"
#include "ProgramRun.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "app/Session.h"
#include "ecs/World.h"
#include "engine/Input/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace
{
using AppTesting::GameSession;
using AppTesting::TempDir;

TEST_F(GameSession, StartsThroughBootstrapAndTheLoadingCoverIntoAGame)
{
    TempDir data;
    // A player who answered the terms before: their popup would hold the game.
    options.prefInts = {{"TOS_AND_PP_1_ACCEPTED", 1}};
    Start(data.path());
    int simulationRuns = 0;
    const auto handler =
        Feature::Core::EcsController::ViewSystemsRan().Add([&](Ecs::World&) { ++simulationRuns; });

    // What was seen, in order of first sight.
    std::vector<std::string> seen;
    auto see = [&seen](const std::string& what)
    {
        if (std::find(seen.begin(), seen.end(), what) == seen.end()) seen.push_back(what);
    };
    for (int frame = 0; frame < 240; ++frame)
    {
        Frame();
        auto* state = CurrentState();
        if (dynamic_cast<Feature::Bootstrap::BootstrapState*>(state)) see("bootstrap");
        for (auto* cover : Engine::Scene::FindObjectsOfType<Feature::Loading::LoadingScreen>())
            if (cover->CanvasGroup() != nullptr && cover->CanvasGroup()->alpha() > 0.0f) see("cover");
        if (dynamic_cast<Feature::Core::States::CoreGameState*>(state)) see("game");
        if (simulationRuns > 0) see("simulation");
    }
    Feature::Core::EcsController::ViewSystemsRan().Remove(handler);
    EXPECT_EQ(seen, (std::vector<std::string>{"bootstrap", "cover", "game", "simulation"}));
    // The cover is gone once the game runs.
    for (auto* cover : Engine::Scene::FindObjectsOfType<Feature::Loading::LoadingScreen>())
    {
        if (cover->CanvasGroup() != nullptr)
        {
            EXPECT_EQ(cover->CanvasGroup()->alpha(), 0.0f);
        }
    }
}

TEST_F(GameSession, ASimulationThatStopsEndsTheRunWithItsReason)
{
    TempDir data;
    // The terms accepted before: the game plays from its start, not behind the popup.
    options.prefInts.emplace_back("TOS_AND_PP_1_ACCEPTED", 1);
    Start(data.path());
    // An item the views have no template for: the view pass of the next run throws.
    bool planted = false;
    const auto handler = Feature::Core::EcsController::ViewSystemsRan().Add(
        [&planted](Ecs::World& world)
        {
            if (std::exchange(planted, true)) return;
            world.GetPool<Feature::Core::Item>().Add(world.NewEntity()) =
                Feature::Core::Item{Feature::Core::ItemType::Nothing, 1};
        });
    std::optional<App::ExitCode> ended;
    for (int frame = 0; frame < 400 && !ended; ++frame) ended = session->Frame(1.0f / 60.0f, err);
    Feature::Core::EcsController::ViewSystemsRan().Remove(handler);
    ASSERT_TRUE(planted) << "the simulation never ran";
    EXPECT_EQ(ended, App::ExitCode::BadFile) << "the run went on with a stopped simulation";
    EXPECT_NE(err.str().find("knapsack-knight: the simulation stopped: "), std::string::npos) << err.str();
    EXPECT_EQ(session->failureMessage().rfind("the simulation stopped: ", 0), 0u);
}

TEST_F(GameSession, TheLegalTermsAskOnAFirstLaunchOnlyAndATouchAcceptsThem)
{
    TempDir data;
    Start(data.path());
    Orvane::UserConsent::LegalTermsPopup* popup = nullptr;
    for (int frame = 0; frame < 240 && popup == nullptr; ++frame)
    {
        Frame();
        popup = OpenLegalTerms();
    }
    ASSERT_NE(popup, nullptr) << "no legal-terms popup on a first launch";
    // Let the opening animation play.
    for (int frame = 0; frame < 60; ++frame) Frame();

    // A finger on the popup's accept button, lifted two frames later.
    Engine::Button* accept = ButtonNamed(*popup->gameObject(), "Accept");
    ASSERT_NE(accept, nullptr);
    Tap(*accept);
    for (int frame = 0; frame < 120; ++frame) Frame();
    EXPECT_EQ(OpenLegalTerms(), nullptr);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TOS_AND_PP_1_ACCEPTED", 0), 1);

    // The next launch on the same settings goes straight to the game.
    session.reset();
    Start(data.path());
    for (int frame = 0; frame < 240; ++frame)
    {
        Frame();
        ASSERT_EQ(OpenLegalTerms(), nullptr) << "asked again at frame " << frame;
    }
}
}  // namespace

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Feature.Bootstrap/BootstrapState.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Loading/LoadingScreen.h"
#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/RootGameController.h"
#include "ProgramRun.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "app/Session.h"
#include "engine/Input/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace
{
using AppTesting::TempDir;

/// The real game in this process, headless, on the shipped assets.
class GameSession : public testing::Test
{
protected:
    void Start(const std::filesystem::path& dataDir)
    {
        options.headless = true;
        options.seed = 5;
        options.dataDir = dataDir;
        session = std::make_unique<App::Session>(options);
        ASSERT_FALSE(session->Start(false, false, err)) << err.str();
    }

    void Frame() { ASSERT_FALSE(session->Frame(1.0f / 60.0f, err)) << err.str(); }

    static Quillfen::RuntimeStateMachine::API::States::StateBase* CurrentState()
    {
        const auto* entry =
            Engine::Scene::FindObjectOfType<Feature::Implementations::Main::ApplicationEntryPoint>();
        if (entry == nullptr || entry->Controller() == nullptr ||
            entry->Controller()->StateMachine() == nullptr)
            return nullptr;
        return entry->Controller()->StateMachine()->CurrentState();
    }

    static Orvane::UserConsent::LegalTermsPopup* OpenLegalTerms()
    {
        for (auto* popup : Engine::Scene::FindObjectsOfType<Orvane::UserConsent::LegalTermsPopup>())
            if (!popup->isClosed()) return popup;
        return nullptr;
    }

    void TearDown() override { session.reset(); }

    App::Options options;
    std::unique_ptr<App::Session> session;
    std::ostringstream err;
};

TEST_F(GameSession, StartsThroughBootstrapAndTheLoadingCoverIntoAGame)
{
    TempDir data;
    // A player who answered the terms before: their popup would hold the game.
    options.prefInts = {{"TOS_AND_PP_1_ACCEPTED", 1}};
    Start(data.path());
    int simulationRuns = 0;
    const auto handler =
        Feature::Core::EcsController::viewSystemsRan.Add([&](Ecs::World&) { ++simulationRuns; });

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
    Feature::Core::EcsController::viewSystemsRan.Remove(handler);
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
    Engine::Button* accept = nullptr;
    for (Engine::Button* button : popup->gameObject()->GetComponentsInChildren<Engine::Button>())
        if (button->gameObject()->name() == "Accept") accept = button;
    ASSERT_NE(accept, nullptr);
    auto* rect = accept->gameObject()->GetComponent<Engine::RectTransform>();
    rect->UpdateLayout();
    const Engine::Rect area = rect->screenRect();
    const Engine::Vector2 center{area.x + area.width / 2, area.y + area.height / 2};
    Engine::Input::Script({{{Engine::PointerEvent::Action::Press, center, 0}},
                           {},
                           {{Engine::PointerEvent::Action::Release, center, 0}}});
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

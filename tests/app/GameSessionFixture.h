/*
 * Runs a whole App::Session inside a test and steps it by hand, a sixtieth of a second per Frame.
 * A test fills options first and calls Start, which builds the session from them; Frame and Tap
 * then move the game on. The static lookups ask the engine's scene, not the session.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Feature.Main/ApplicationEntryPoint.h"
#include "Feature.Main/RootGameController.h"
#include "UserConsentModule/LegalTermsPopup.h"
#include "app/Session.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

namespace AppTesting
{
/// The real game in this process, headless, on the shipped assets.
class GameSession : public testing::Test
{
protected:
    void Start(const std::filesystem::path& dataDir)
    {
        options.headless = true;
        options.seed = 5;
        options.dataDir = dataDir;
        // The options are handed over here, so a test sets its prefInts before Start. For a second
        // launch it resets session first; otherwise the new one would be built while the old one
        // still lives.
        session = std::make_unique<App::Session>(options);
        ASSERT_FALSE(session->Start(false, false, err)) << err.str();
    }

    // A value from the session means the run has ended, which fails the test. ASSERT leaves only
    // this function, so a caller's loop goes on.
    void Frame() { ASSERT_FALSE(session->Frame(1.0f / 60.0f, err)) << err.str(); }

    static Quillfen::RuntimeStateMachine::API::States::StateBase* CurrentState()
    {
        const auto* entry =
            Engine::Scene::FindObjectOfType<Feature::Implementations::Main::ApplicationEntryPoint>();
        // Any link may still be null in early frames, so callers can poll from the first one.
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

    /// A finger down on the middle of the button in one frame and up two frames later, as a player taps.
    void Tap(Engine::Button& button)
    {
        auto* rect = button.gameObject()->GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        rect->UpdateLayout();
        const Engine::Rect area = rect->screenRect();
        const Engine::Vector2 center{area.x + area.width / 2, area.y + area.height / 2};
        Engine::Input::Script({{{Engine::PointerEvent::Action::Press, center, 0}},
                               {},
                               {{Engine::PointerEvent::Action::Release, center, 0}}});
        // Three scripted frames, then one more after the release.
        for (int frame = 0; frame < 4; ++frame) Frame();
    }

    /// The button named `name` below `root`, or nullptr.
    static Engine::Button* ButtonNamed(Engine::GameObject& root, const std::string& name)
    {
        for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }

    App::Options options;
    std::unique_ptr<App::Session> session;
    std::ostringstream err;
};
}  // namespace AppTesting

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AnalyticsModule/AnalyticsModule.h"
#include "AnalyticsModule/AnalyticsModuleSettings.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "Feature.Main.UserConsent/UserConsentComponentTypes.h"
#include "UserConsentModule/UserConsentModule.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/Vendor/Attribution/AttributionSdk.h"
#include "support/HeadlessTest.h"

namespace StartupTests
{
/// The start-up objects as the root controller makes them, over the shipped settings, templates and
/// catalog, with an event system routing touches; every module forgotten before and after.
class StartupTest : public HeadlessTest
{
protected:
    static constexpr const char* ConsentStarted = "[UserConsentInitialization] Initializing...";
    static constexpr const char* ConsentFinished = "[UserConsentInitialization] Initialization finished.";
    static constexpr const char* AnalyticsStarted = "[AnalyticsInitialization] Initializing...";
    static constexpr const char* AnalyticsFinished = "[AnalyticsInitialization] Initialization finished.";

    void SetUp() override
    {
        HeadlessTest::SetUp();
        // What the entry component registers when it starts: the popups' component types.
        Feature::Main::UserConsent::RegisterComponentTypes();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    void TearDown() override
    {
        // A popup left open would leave the code waiting for its answer suspended for good.
        if (Engine::Button* accept = ShownButton("Accept"))
        {
            accept->Click();
            RunSeconds(1.0f);
        }
        HeadlessTest::TearDown();
    }

    /// A start-up object as the root controller makes it: kept across scene loads, with its component.
    template <class TStartup>
    static Engine::GameObject* CreateStartup(std::string_view name)
    {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(name));
        Engine::Object::DontDestroyOnLoad(object);
        object->AddComponent<TStartup>();
        return object;
    }

    /// Runs frames until an information line equal to `line` has been written, at most `seconds` of
    /// engine time. True when it was.
    bool RunUntilLogged(std::string_view line, float seconds)
    {
        const int limit = static_cast<int>(seconds / frameDelta()) + 1;
        for (int frame = 0; frame < limit && !Logged(line); ++frame) RunFrames(1);
        return Logged(line);
    }

    bool Logged(std::string_view line)
    {
        for (const auto& text : log().Texts(Engine::LogLevel::Info))
            if (text == line) return true;
        return false;
    }

    /// The start-ups' own lines (unprefixed, as they write them), in order.
    std::vector<std::string> StartupLines()
    {
        std::vector<std::string> lines;
        for (const auto& text : log().Texts(Engine::LogLevel::Info))
        {
            if (text.rfind("[UserConsentInitialization]", 0) == 0 ||
                text.rfind("[AnalyticsInitialization]", 0) == 0 || text.rfind("UserConsent: ", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }

    /// The file:// address of a legal text shipped beside the assets ("docs/legal/terms.html").
    static std::string ShippedAddress(const std::string& relative)
    {
        return "file://" +
               (std::filesystem::absolute(Engine::Application::AssetsPath()).parent_path() / relative)
                   .lexically_normal()
                   .string();
    }

    static Engine::GameObject* ShownCanvas() { return Engine::Scene::Find("User Consent Canvas"); }

    /// The button on the shown popup's object at `path` below its panel ("Accept", "PrivacyPolicy").
    static Engine::Button* ShownButton(std::string_view path)
    {
        Engine::GameObject* canvas = ShownCanvas();
        if (canvas == nullptr) return nullptr;
        for (auto* button : canvas->GetComponentsInChildren<Engine::Button>())
            if (button->gameObject()->name() == path) return button;
        return nullptr;
    }

    /// A finger down on the middle of the button in one frame and up in the next, through the input
    /// system and the event system as a player's touch.
    void Tap(Engine::Button& button)
    {
        auto* rect = button.GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Engine::Vector2 point = rect->screenRect().center();
        using Action = Engine::PointerEvent::Action;
        Engine::Input::Script({{{Action::Press, point, 0}}, {{Action::Release, point, 0}}});
        RunFrames(2);
    }
};
}  // namespace StartupTests

/*
 * Runs the whole application through its entry point, from start-up to teardown, on the templates
 * of FlowTest. Most tests create the entry, let frames pass until a known state is reached, drive
 * the root controller, then check the current state, the cover and the log. Order is the main
 * subject: it is read from request frames, from the destruction and release lists, and from probes
 * placed in templates or in the service context. The controller and its machine come into being
 * over the first frames, so the accessors must not be used before those have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/MonoTracker.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Loading/LoadingStateMachineHook.h"
#include "Feature.Main.Analytics/AnalyticsInitialization.h"
#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "Feature.Main/RootContext.h"
#include "Feature.MainMenu/States/MainMenuState.h"
#include "FlowFixture.h"
#include "ServiceContext/ScriptableContextProcessor.h"
#include "ServiceContext/ServiceLocatorContext.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"

namespace
{
using namespace FlowTesting;
using Feature::Implementations::Main::RootGameController;
using Quillfen::RuntimeStateMachine::Data::StateType;

/// Calls its function when its object wakes (an instance of the template it was put on).
class AwakeProbe final : public Engine::Component
{
public:
    explicit AwakeProbe(std::function<void()> onAwake) : _onAwake(std::move(onAwake)) {}
    // An instance is a copy of the template's component, so the function has to be copied along
    // for the probe to fire in the instance.
    AwakeProbe(const AwakeProbe&) = default;

protected:
    void Awake() override
    {
        if (_onAwake) _onAwake();
    }

private:
    std::function<void()> _onAwake;
};

class RootFlowTest : public FlowTest
{
protected:
    // These accessors dereference without a check. The controller needs the entry to have started,
    // the machine needs the main scene to be loaded, and the cover needs the hook to have created
    // its screen.
    RootGameController& Controller() { return *_entry->Controller(); }
    RootGameController::RootStateMachine& Machine() { return *Controller().StateMachine(); }
    Feature::Loading::LoadingScreen& Cover() { return *Controller().LoadingHook()->Screen(); }

    template <class TState>
    TState* Current()
    {
        // The cast is made only after the machine names exactly this state type; in any other
        // state the result is null, which tests use to ask where the flow stands.
        return Machine().CurrentStateType() == StateType::Of<TState>()
                   ? static_cast<TState*>(Machine().CurrentState())
                   : nullptr;
    }

    /// Starts the application and runs until the first game has been entered and its cover is gone.
    void StartIntoGame()
    {
        // The 1.5 s leave room for start-up, a fade in, the game's loads spread over a dozen or so
        // frames, and the fade out. An ASSERT that fails here returns from this helper only.
        _entry = CreateEntry();
        RunSeconds(1.5f);
        ASSERT_NE(Current<Feature::Core::States::CoreGameState>(), nullptr);
        ASSERT_FALSE(Cover().Canvas()->enabled());
    }

    Feature::Implementations::Main::ApplicationEntryPoint* _entry = nullptr;
};

TEST_F(RootFlowTest, StartupObjectsExistBeforeTheMainCanvasAndAfterItsRequest)
{
    // Which start-up objects exist at each moment, with their components.
    std::vector<std::string> journal;
    // Looks the objects up by name and also requires their component, so an empty object with the
    // right name still counts as "no".
    auto note = [&](const std::string& moment)
    {
        using Feature::Main::Analytics::AnalyticsInitialization;
        using Feature::Main::UserConsent::UserConsentInitialization;
        Engine::GameObject* consent = Engine::Scene::Find("UserConsentInitialization");
        Engine::GameObject* analytics = Engine::Scene::Find("AnalyticsInitialization");
        journal.push_back(moment + ": consent " +
                          (consent && consent->GetComponent<UserConsentInitialization>() ? "yes" : "no") +
                          ", analytics " +
                          (analytics && analytics->GetComponent<AnalyticsInitialization>() ? "yes" : "no"));
    };
    loader->onRequest = [&](const std::string& key) { note("request " + key); };
    // Put on the template before the entry starts, so it is the instance of the main canvas that
    // reports, at the moment it wakes.
    loader->Get<Engine::GameObject>("MainCanvas")->AddComponent<AwakeProbe>([&] { note("canvas"); });

    _entry = CreateEntry();
    RunFrames(1);

    ASSERT_GE(journal.size(), 3u);
    // Only the first three entries are compared, as later loads add their own. Both main scene
    // requests go out before the start-up objects exist, and by the time the canvas wakes both are
    // there.
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (std::vector<std::string>{"request MainCanvas: consent no, analytics no",
                                        "request EventSystem: consent no, analytics no",
                                        "canvas: consent yes, analytics yes"}));
    Engine::GameObject* consent = Engine::Scene::Find("UserConsentInitialization");
    Engine::GameObject* analytics = Engine::Scene::Find("AnalyticsInitialization");
    ASSERT_NE(consent, nullptr);
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(consent->keptOnLoad());
    EXPECT_TRUE(analytics->keptOnLoad());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    // The callback writes to the local journal, so requests stop being noted once the journal has
    // been checked.
    loader->onRequest = nullptr;

    auto* canvas = Engine::Scene::FindObjectOfType<Feature::UI::MainCanvas>();
    ASSERT_NE(canvas, nullptr);
    // The tracker in the context must hold the instance in the scene, not the template it was made
    // from.
    EXPECT_EQ(_entry->Context()->Get<Common::MonoTracker>()->Get<Feature::UI::MainCanvas>(), canvas);
    EXPECT_NE(Engine::Scene::FindObjectOfType<Engine::EventSystem>(), nullptr);
}

TEST_F(RootFlowTest, FirstMoveShowsTheCoverAroundTheGameEntryButEnteringBootstrapDoesNot)
{
    // Start values that cannot pass: if the game screen is never requested, the checks at the end
    // fail instead of passing unnoticed.
    float alphaAtGameEntry = -1.0f;
    bool canvasAtGameEntry = false;
    loader->onRequest = [&](const std::string& key)
    {
        // This is the first load of the game state, so its request marks the moment of entry.
        if (key == "CoreGameScreen")
        {
            alphaAtGameEntry = Cover().CanvasGroup()->alpha();
            canvasAtGameEntry = Cover().Canvas()->enabled();
        }
    };
    _entry = CreateEntry();
    RunFrames(3);  // start, main scene, cover
    ASSERT_NE(Controller().LoadingHook(), nullptr);
    ASSERT_NE(Controller().LoadingHook()->Screen(), nullptr);

    // Opacity per frame from the machine's start: up from 0 to 1, held while loading, down to 0.
    std::vector<float> alphas;
    for (int frame = 0; frame < 90; ++frame)
    {
        RunFrames(1);
        alphas.push_back(Cover().CanvasGroup()->alpha());
    }
    const auto peak = std::find(alphas.begin(), alphas.end(), 1.0f);
    ASSERT_NE(peak, alphas.end()) << "the cover never became opaque";
    // A fade out starts from full opacity, so had entering the first state run one, the first
    // sample would be near 1. A fade in has barely begun by then.
    EXPECT_LT(alphas.front(), 0.2f) << "the cover was shown on entering the first state";
    // Up to the first opaque sample the values may only rise, and from there on only fall; equal
    // neighbours are allowed, which covers the time the opacity is held at 1. A second showing of
    // the cover, such as 1, 0, 0.5, would break the order.
    EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));
    EXPECT_TRUE(std::is_sorted(peak, alphas.end(), std::greater<float>()));
    EXPECT_EQ(alphas.back(), 0.0f);
    EXPECT_FALSE(Cover().Canvas()->enabled());

    EXPECT_EQ(alphaAtGameEntry, 1.0f);
    EXPECT_TRUE(canvasAtGameEntry);
    EXPECT_NE(Current<Feature::Core::States::CoreGameState>(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(RootFlowTest, GameSessionLoadsKindAfterKindAndFillsTheContextInOrder)
{
    StartIntoGame();
    using Controller = Feature::Core::CoreGameplayController;

    const std::int64_t screen = RequestFrame("CoreGameScreen");
    ASSERT_GT(screen, 0);
    // A load arrives in the update after its request, so whatever waits for the screen is
    // requested one frame later. The camera, the config and the single templates do not wait for
    // each other and share that frame.
    const std::int64_t first = screen + 1;
    EXPECT_EQ(RequestFrame("GameplayCamera"), first);
    EXPECT_EQ(RequestFrame("GameplayConfig"), first);
    for (auto key : Controller::SingleTemplateKeys) EXPECT_EQ(RequestFrame(std::string(key)), first) << key;
    // The three levels of a kind are requested together, and each kind waits for the one before
    // it. If the screen is requested in frame 30, first is 31, kind 0 goes out in 32 and kind 1 in
    // 33.
    for (std::size_t kind = 0; kind < Controller::ItemKeyPatterns.size(); ++kind)
        for (int level = 1; level <= 3; ++level)
        {
            const std::string key = Controller::KeyOf(Controller::ItemKeyPatterns[kind], level);
            EXPECT_EQ(RequestFrame(key), first + 1 + static_cast<std::int64_t>(kind)) << key;
        }
    // Both backgrounds share a frame after the item kinds, and the effects wait for them, one
    // frame later. A kind added to the patterns shifts both numbers.
    EXPECT_EQ(RequestFrame("Background_1"), first + 9);
    EXPECT_EQ(RequestFrame("Background_2"), first + 9);
    for (auto key : Controller::EffectKeys) EXPECT_EQ(RequestFrame(std::string(key)), first + 10) << key;

    auto* state = Current<Feature::Core::States::CoreGameState>();
    const auto& context = state->Controller()->Context();
    const auto& templates = context.Templates;
    // Levels count from 1 but the template lists from 0, so index 0 holds Crossbow_1 and index 2
    // holds level 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(templates.Crossbow()[i],
                  loader->Get<Engine::GameObject>("Crossbow_" + std::to_string(i + 1)));
    EXPECT_EQ(templates.RuneDefense()[2], loader->Get<Engine::GameObject>("RuneDefense_3"));
    EXPECT_EQ(templates.EnemyProjectile(), loader->Get<Engine::GameObject>("EnemyProjectile"));
    EXPECT_EQ(templates.BackgroundSprites()[1], sprites[1].get());
    EXPECT_EQ(templates.ExplosionEffect(), loader->Get<Engine::GameObject>("ExplosionEffect"));
    // The context must refer back to the controller that owns it and to the camera that controller
    // created.
    EXPECT_EQ(context.Instances.GameController(), state->Controller());
    EXPECT_EQ(context.Instances.GameCamera(), state->Controller()->GameplayCamera());
    EXPECT_NE(context.Instances.GameCamera(), nullptr);
    EXPECT_EQ(context.Configs.GeneralConfig().Waves().size(), 1u);
}

TEST_F(RootFlowTest, MenuRoundTripShowsTheScoreAndPlayFiresOnce)
{
    // Stored before the application starts, because the score is read during bootstrap. The value
    // is a small JSON object under a key of the same name.
    Engine::PlayerPrefs::SetString("HighScore", R"({"HighScore":7})");
    StartIntoGame();

    Controller().MoveToMainMenu();
    RunSeconds(1.0f);
    auto* menu = Current<Feature::MainMenu::States::MainMenuState>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Screen(), nullptr);
    auto* label = menu->Screen()->highScoreText.Get();
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text(), "Highest score: 7");
    EXPECT_EQ(menu->Screen()->transform()->parent(),
              _entry->Context()->Get<Common::MonoTracker>()->Get<Feature::UI::MainCanvas>()->MainParent());

    // Two presses before the transition begins: one move.
    Engine::Button* play = menu->Screen()->playButton.Get();
    // The button accepts both presses, so it is not what stops the second one; ignoring it is up
    // to what listens to the button.
    EXPECT_TRUE(play->Click());
    EXPECT_TRUE(play->Click());
    RunSeconds(1.5f);
    EXPECT_NE(Current<Feature::Core::States::CoreGameState>(), nullptr);
    EXPECT_FALSE(Cover().Canvas()->enabled());
    // The game state has no Gameplay transition, so a second move that reached it would fail; the
    // empty exception log backs up the single move.
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(RootFlowTest, MoveThatTheGameDoesNotAllowFailsAtTheCallNamingTheTrigger)
{
    StartIntoGame();
    // The error must leave the call itself, synchronously, rather than end up in a task or the
    // log. ADD_FAILURE is reached only if nothing was thrown.
    try
    {
        Controller().MoveToCoreGameplay();
        ADD_FAILURE() << "the game state has no Gameplay transition";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(
            error.what(),
            "State 'CoreGameState' is not configured for 'RootStateMachineTrigger.Gameplay' trigger.");
    }
    // Time passes to show that the refused move left nothing half begun: the game is still current
    // and the cover never stays on.
    RunSeconds(1.0f);
    EXPECT_NE(Current<Feature::Core::States::CoreGameState>(), nullptr);
    EXPECT_FALSE(Cover().Canvas()->enabled());
}

TEST_F(RootFlowTest, MenuWithoutStoredScoreHidesTheLabel)
{
    // No game is ended on the way to the menu, so no best score gets written and the label has
    // nothing to show.
    StartIntoGame();
    Controller().MoveToMainMenu();
    RunSeconds(1.0f);
    auto* menu = Current<Feature::MainMenu::States::MainMenuState>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Screen()->highScoreText->enabled());
}

// Holds the context and reports, when the context lets go of it, what the controller had released by then.
struct ContextProbe
{
    std::function<void()> onRelease;
    // Runs when the last owner lets go, so the test must drop its own reference for this to mark
    // the context's release.
    ~ContextProbe()
    {
        if (onRelease) onRelease();
    }
};

class ProbeProcessor final : public Quillfen::ServiceContext::ScriptableContextProcessor
{
public:
    // Where the processor leaves its probe for the test. It is dereferenced without a check, so it
    // must be set before the context is composed.
    std::shared_ptr<ContextProbe>* slot = nullptr;
    void ComposeImmediateSystems(Quillfen::ServiceContext::ServiceLocatorContext& context) override
    {
        auto probe = std::make_shared<ContextProbe>();
        *slot = probe;
        // The context and the test now share the probe.
        context.Set(probe);
    }
};

TEST_F(RootFlowTest, DestroyingTheEntryDisposesTheContextThenEverythingNewestFirst)
{
    std::shared_ptr<ContextProbe> probe;
    ProbeProcessor processor;
    processor.slot = &probe;
    _entry = CreateEntry();
    // The entry starts on the next frame, so the processor can still be added between its creation
    // and the first RunSeconds.
    _entry->scriptableContextProcessors.push_back(&processor);
    RunSeconds(1.5f);
    ASSERT_NE(Current<Feature::Core::States::CoreGameState>(), nullptr);

    bool machineAliveAtContextDisposal = false;
    // Observes the probe without keeping it alive. The callback has to be set before the local
    // pointer is reset, as the probe can no longer be reached through it afterwards.
    std::weak_ptr<ContextProbe> weakProbe = probe;
    // Reads through the entry while it is being torn down: a current state at this point means
    // that the context is disposed while the controller is still whole.
    probe->onRelease = [&]
    { machineAliveAtContextDisposal = _entry->Controller()->StateMachine()->CurrentState() != nullptr; };
    probe.reset();
    auto* timers = _entry->Context()->Get<Common::Timer::TimerHandler>();
    // Keeps the handler alive beyond the context. Otherwise silence after teardown could mean only
    // that the handler was destroyed, not that it was stopped.
    std::shared_ptr<Common::Timer::TimerHandler> keepTimers(
        _entry->Context()->GetShared<Common::Timer::TimerHandler>());
    int ticks = 0;
    // The period is far shorter than a frame, so one frame is enough to see it tick.
    timers->AddTimer(Common::Timer::Data::TimerInfo::Periodic(0.0001f, [&](float) { ++ticks; }));
    RunFrames(1);
    ASSERT_GT(ticks, 0);

    Engine::Object::Destroy(entryObject);
    RunFrames(1);
    EXPECT_TRUE(weakProbe.expired());
    EXPECT_TRUE(machineAliveAtContextDisposal) << "the controller was disposed before the context";
    // The game's objects go first, then the cover, and the main scene last, so that nothing
    // outlives the parent it sits under.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"GameplayCamera", "CoreGameScreen", "LoadingScreen",
                                                   "MainCanvas", "EventSystem"}));

    const int ticksAtTeardown = ticks;
    RunFrames(3);
    EXPECT_EQ(ticks, ticksAtTeardown) << "the timers kept ticking";
    // Guards front() and back() below, which are undefined on an empty vector.
    ASSERT_FALSE(loader->releases.empty());
    // Compares counts only; the two checks after it fix the ends of the order, with a game asset
    // released first and a main scene asset last.
    EXPECT_EQ(loader->releases.size(), loader->requests.size()) << "every load is given back";
    EXPECT_EQ(loader->releases.front(), "GameplayCamera");
    EXPECT_EQ(loader->releases.back(), "EventSystem");
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(RootFlowTest, DestroyingTheEntryDuringTheFirstTransitionStopsIt)
{
    _entry = CreateEntry();
    RunFrames(6);  // start-up done, the cover is fading in
    // Confirms that the entry is destroyed in mid-fade; at 0 or 1 the test would cover a different
    // moment.
    ASSERT_GT(Cover().CanvasGroup()->alpha(), 0.0f);
    ASSERT_LT(Cover().CanvasGroup()->alpha(), 1.0f);

    Engine::Object::Destroy(entryObject);
    // Frames enough for the fade to have ended and the game to have been entered, had the
    // transition gone on.
    RunFrames(60);
    EXPECT_EQ(RequestFrame("CoreGameScreen"), -1) << "the game was entered after teardown";
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
    // No camera or game screen in the list, as neither was ever created.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"LoadingScreen", "MainCanvas", "EventSystem"}));
}

class CountingProcessor final : public Quillfen::ServiceContext::ScriptableContextProcessor
{
public:
    std::vector<std::string> phases;
    void ComposeImmediateSystems(Quillfen::ServiceContext::ServiceLocatorContext& context) override
    {
        // The services may be added only after the processors have run, so a context that already
        // holds something is recorded as "immediate late" and fails the comparison.
        phases.push_back(context.Count() == 0 ? "immediate" : "immediate late");
    }
    void ComposeDeferredSystems(Quillfen::ServiceContext::ServiceLocatorContext&) override
    {
        phases.push_back("deferred");
    }
};

TEST_F(RootFlowTest, ContextGetsProcessorsFirstThenTheFourServices)
{
    Quillfen::ServiceContext::ServiceLocatorContext context;
    CountingProcessor first, second;
    std::vector<Quillfen::ServiceContext::ScriptableContextProcessor*> processors{&first, &second};
    Feature::Implementations::Main::RootContext::PrepareApplicationContext(context, processors);

    EXPECT_EQ(first.phases, (std::vector<std::string>{"immediate", "deferred"}));
    EXPECT_EQ(second.phases, first.phases);
    // The processors add nothing themselves, so the count is that of the application's own
    // services.
    EXPECT_EQ(context.Count(), 4u);
    EXPECT_NE(context.Get<Common::AssetProvider::AssetProviderFactory>(), nullptr);
    EXPECT_NE(context.Get<Common::Device::API::DeviceDataProvider>(), nullptr);
    EXPECT_NE(context.Get<Common::Timer::TimerHandler>(), nullptr);
    EXPECT_NE(context.Get<Common::MonoTracker>(), nullptr);

    // Built directly, without a scene object, and no frame is run, so the validation cannot depend
    // on a started application.
    Feature::Implementations::Main::ApplicationEntryPoint entry;
    entry.ValidateRootContext();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Context is valid!"));
}

TEST_F(RootFlowTest, FailedMainSceneLoadIsLoggedAndNothingStarts)
{
    // The other main scene load still succeeds, so this shows that one failure is enough to stop
    // the start-up.
    loader->Fail("EventSystem");
    _entry = CreateEntry();
    RunFrames(5);
    // The controller exists but never gets a machine, which is why Machine() and Cover() cannot be
    // used here.
    EXPECT_EQ(Controller().StateMachine(), nullptr);
    // The logged exception has to name the key that failed.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Exception, "EventSystem"));
}
}  // namespace

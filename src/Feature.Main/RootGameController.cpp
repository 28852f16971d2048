/*
 * Brings the game from start-up into its states. Init creates the asset provider, launches
 * InternalInitialize as a detached task and adds the consent and analytics objects without waiting
 * for them. InternalInitialize sets up the main scene, then the loading hook, then the state
 * machine, each needing the one before. What must be released gathers in _disposables, and one
 * cancellation source covers both start-up and state changes until Dispose.
 */
#include "Feature.Main/RootGameController.h"

#include <string>
#include <vector>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Disposable/DisposablesExtensions.h"
#include "Common/MonoTracker.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Bootstrap/BootstrapState.h"
#include "Feature.Core/States/CoreGameState.h"
#include "Feature.Loading/LoadingStateMachineHook.h"
#include "Feature.Main.Analytics/AnalyticsInitialization.h"
#include "Feature.Main.UserConsent/UserConsentInitialization.h"
#include "Feature.MainMenu/States/MainMenuState.h"
#include "Feature.UI/MainCanvas.h"
#include "ServiceContext/AbstractContext.h"
#include "engine/Application.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "tasks/WhenAll.h"

namespace Feature::Implementations::Main
{
using Feature::Main::Data::RootStateMachineTrigger;

namespace
{
/// A root object named objectName, kept across scene loads, carrying a TStartup component. Not on the
/// controller's stack: each destroys itself when its work is done.
template <class TStartup>
void CreateStartupObject(std::string_view objectName)
{
    Engine::GameObject* object = Engine::GameObject::Create(std::string(objectName));
    Engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<TStartup>();
}
}  // namespace

// The context has to outlive this controller, since the state factories pass it on whenever they
// build a state.
RootGameController::RootGameController(const Quillfen::ServiceContext::AbstractContext& applicationContext)
    : _applicationContext(applicationContext),
      _cancellationTokenSource(std::make_shared<Tasks::CancellationTokenSource>()),
      _monoTracker(applicationContext.GetShared<Common::MonoTracker>())
{
}

RootGameController::~RootGameController() = default;

void RootGameController::Init()
{
    Engine::Application::SetTargetFrameRate(TargetFrameRate);

    _disposables.Push(_cancellationTokenSource);
    // Taken with shared ownership: the application context is disposed before this controller.
    _disposables.Push(_applicationContext.GetShared<Common::Timer::TimerHandler>());

    auto factory = _applicationContext.GetShared<Common::AssetProvider::AssetProviderFactory>();
    // On the stack before the first load, so the provider is released by Dispose even when
    // start-up fails midway.
    _assetProvider =
        Common::Disposable::DisposablesExtensions::AddToDisposables(factory->Create(), _disposables);

    // Runs up to its first wait, so the main scene's loads are requested before the objects below exist.
    InternalInitialize(factory, _cancellationTokenSource->Token()).Forget();

    // Neither object is awaited, so nothing in Init holds the main scene back until the legal
    // terms are accepted.
    CreateStartupObject<Feature::Main::UserConsent::UserConsentInitialization>(UserConsentInitializationName);
    CreateStartupObject<Feature::Main::Analytics::AnalyticsInitialization>(AnalyticsInitializationName);
}

Tasks::Task<void> RootGameController::InternalInitialize(
    std::shared_ptr<Common::AssetProvider::AssetProviderFactory> factory, Tasks::CancellationToken token)
{
    // Must finish first: it tracks the MainCanvas that is fetched from the tracker below to give
    // the hook its parent.
    co_await PrepareMainScene(token);

    _loadingStateMachineHook = Common::Disposable::DisposablesExtensions::AddToDisposables(
        std::make_shared<Feature::Loading::LoadingStateMachineHook>(), _disposables);
    auto* mainCanvas = _monoTracker->Get<Feature::UI::MainCanvas>();
    co_await _loadingStateMachineHook->Initialize(mainCanvas->LoadingParent(), *factory, token);

    PrepareStateMachine();
    // The hook is attached on the first move, so entering the first state shows no cover.
    co_await _stateMachine->Start(token);
}

Tasks::Task<void> RootGameController::PrepareMainScene(Tasks::CancellationToken token)
{
    using Common::Disposable::SceneObjectDisposablesExtensions;

    // Local strings live in the coroutine's frame, so the keys are still valid for the errors
    // thrown after the wait.
    const std::string canvasKey(MainCanvasKey);
    const std::string eventSystemKey(EventSystemKey);
    std::vector<Tasks::Task<Engine::GameObject*>> loads;
    loads.push_back(_assetProvider->LoadAsset<Engine::GameObject>(canvasKey, token));
    loads.push_back(_assetProvider->LoadAsset<Engine::GameObject>(eventSystemKey, token));
    // Both loads are requested before the wait, so they overlap. Results keep the order of the
    // pushes: prefabs[0] is the canvas, prefabs[1] the event system.
    const std::vector<Engine::GameObject*> prefabs = co_await Tasks::WhenAll(std::move(loads));
    // When both are missing, the error names the canvas, as it is tested first.
    if (prefabs[0] == nullptr || prefabs[1] == nullptr)
    {
        throw Engine::DataError(prefabs[0] == nullptr ? canvasKey : eventSystemKey, "",
                                "expected an object template");
    }

    // The instances go on the stack, not the loaded templates.
    SceneObjectDisposablesExtensions::AddToDisposables(Engine::Object::Instantiate(*prefabs[1]),
                                                       _disposables);
    Engine::GameObject* canvas = SceneObjectDisposablesExtensions::AddToDisposables(
        Engine::Object::Instantiate(*prefabs[0]), _disposables);
    // The component may sit below the template's root. The instance is already on the stack here,
    // so Dispose removes it even if the check below throws.
    auto* mainCanvas = canvas->GetComponentInChildren<Feature::UI::MainCanvas>(true);
    if (mainCanvas == nullptr)
    {
        throw Engine::DataError(canvasKey, "", "expected a template with a MainCanvas component");
    }
    _monoTracker->Track(mainCanvas);
}

void RootGameController::PrepareStateMachine()
{
    using Feature::Bootstrap::BootstrapState;
    using Feature::Core::States::CoreGameState;
    using Feature::MainMenu::States::MainMenuState;

    // The only moves set up are BootstrapState to CoreGameState, MainMenuState to CoreGameState
    // and CoreGameState back to MainMenuState; none returns to BootstrapState. The factories
    // capture this controller, so it must stay alive as long as the machine can build states.
    _stateMachine = Common::Disposable::DisposablesExtensions::AddToDisposables(
        std::make_shared<RootStateMachine>(), _disposables);
    _stateMachine
        ->ConfigureInitialState<BootstrapState>(
            [this] { return std::make_unique<BootstrapState>(_applicationContext, *this); })
        .AllowTransition<CoreGameState>(RootStateMachineTrigger::Gameplay);
    _stateMachine
        ->CreateConfiguration<MainMenuState>(
            [this] { return std::make_unique<MainMenuState>(_applicationContext, *this); })
        .AllowTransition<CoreGameState>(RootStateMachineTrigger::Gameplay);
    _stateMachine
        ->CreateConfiguration<CoreGameState>(
            [this] { return std::make_unique<CoreGameState>(_applicationContext, *this); })
        .AllowTransition<MainMenuState>(RootStateMachineTrigger::MainMenu);
}

// Valid only once PrepareStateMachine has run, as _stateMachine is not set before that.
void RootGameController::MoveToCoreGameplay()
{
    // Removing first keeps the hook attached exactly once however often this is called.
    _stateMachine->RemoveHook(*_loadingStateMachineHook);
    _stateMachine->AddHook(*_loadingStateMachineHook);
    // Detached: callers cannot tell from the return that the new state has been entered. The token
    // ties the move to Dispose.
    _stateMachine->Fire(RootStateMachineTrigger::Gameplay, _cancellationTokenSource->Token()).Forget();
}

void RootGameController::MoveToMainMenu()
{
    // No hook is added here. The MainMenu trigger is configured only from CoreGameState, and
    // MoveToCoreGameplay has attached the hook by then, so the way back is covered too.
    _stateMachine->Fire(RootStateMachineTrigger::MainMenu, _cancellationTokenSource->Token()).Forget();
}

void RootGameController::Dispose()
{
    // Cancelling comes first, so tasks holding the token are told to stop before the objects they
    // use are disposed.
    _cancellationTokenSource->Cancel();
    _disposables.DisposeAll();
}
}  // namespace Feature::Implementations::Main

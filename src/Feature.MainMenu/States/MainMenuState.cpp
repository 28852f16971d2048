/*
 * Loads the menu template, places an instance under the main canvas and turns a press of its play
 * button into a move to the game. The constructor only fetches shared services; OnEnter does the
 * work and registers each thing to be released with Disposables(), so OnExit has nothing left to
 * do. OnEnter and Unsubscribe share the screen reference and the subscription id.
 */
#include "Feature.MainMenu/States/MainMenuState.h"

#include <string>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/Disposable/DisposablesExtensions.h"
#include "Common/MonoTracker.h"
#include "Feature.Main.API/IRootStateHandler.h"
#include "Feature.MainMenu/UI/MainMenuScreen.h"
#include "Feature.UI/MainCanvas.h"
#include "ServiceContext/AbstractContext.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"

namespace Feature::MainMenu::States
{
MainMenuState::MainMenuState(const Quillfen::ServiceContext::AbstractContext& context,
                             Feature::Main::API::IRootStateHandler& stateHandler)
    : _assetProviderFactory(context.GetShared<Common::AssetProvider::AssetProviderFactory>()),
      _deviceDataProvider(context.GetShared<Common::Device::API::DeviceDataProvider>()),
      _monoTracker(context.GetShared<Common::MonoTracker>()),
      _stateHandler(stateHandler)
{
}

MainMenuState::~MainMenuState() = default;

Tasks::Task<void> MainMenuState::OnEnter(Tasks::CancellationToken token)
{
    using Common::Disposable::DisposablesExtensions;
    using Common::Disposable::SceneObjectDisposablesExtensions;

    _assetProvider = DisposablesExtensions::AddToDisposables(_assetProviderFactory->Create(), Disposables());

    const std::string key(MainMenuScreenKey);
    Engine::GameObject* prefab = co_await _assetProvider->LoadAsset<Engine::GameObject>(key, token);
    // Without a prefab the state still counts as entered: no screen, no subscription, and Screen()
    // stays nullptr.
    if (prefab == nullptr)
    {
        co_return;
    }
    // A missing canvas does not stop the menu; the instance is then created with a null parent.
    auto* canvas = _monoTracker->Get<Feature::UI::MainCanvas>();
    Engine::GameObject* instance = SceneObjectDisposablesExtensions::AddToDisposables(
        Engine::Object::Instantiate(*prefab, canvas != nullptr ? canvas->MainParent() : nullptr),
        Disposables());
    // The instance is already registered for disposal here, so the throw below does not leave it
    // without an owner.
    UI::MainMenuScreen* screen = instance->GetComponentInChildren<UI::MainMenuScreen>(true);
    if (screen == nullptr)
    {
        throw Engine::DataError(key, "", "expected a template with a MainMenuScreen component");
    }
    _mainMenuScreen = screen;
    _playSubscription = screen->PlayButtonClicked.Add([this] { OnPlayButtonClicked(); });
    // The screen outlives the state until the end of the frame: stop listening before the state goes.
    Common::Disposable::StackDisposablesExtensions::AddDisposable(Disposables(), [this] { Unsubscribe(); });

    // A score of 0 leaves the label hidden, as the screen's Awake set it; 120 shows "Highest
    // score: 120".
    const int highScore = _deviceDataProvider->Data().HighScore;
    if (highScore > 0)
    {
        screen->SetHighScore(highScore);
        screen->ShowHighScore();
    }
}

void MainMenuState::Run() {}

Tasks::Task<void> MainMenuState::OnExit(Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}

void MainMenuState::OnPlayButtonClicked()
{
    // One press is enough: later presses before the transition must not fire again.
    Unsubscribe();
    // The state machine has no guard against overlapping transitions, so this must not be reached
    // twice while one is pending.
    _stateHandler.MoveToCoreGameplay();
}

void MainMenuState::Unsubscribe()
{
    // Runs on a press and again at disposal; the id reset to 0 makes the second call do nothing.
    if (UI::MainMenuScreen* screen = _mainMenuScreen.Get(); screen != nullptr && _playSubscription != 0)
    {
        screen->PlayButtonClicked.Remove(_playSubscription);
    }
    _playSubscription = 0;
}
}  // namespace Feature::MainMenu::States

/*
 * Brings the game on screen as one state of the root state machine. OnEnter loads the screen
 * prefab, places an instance of it under the main canvas, finds its CoreGameScreen and builds a
 * CoreGameplayController over it; Run then starts that controller. What OnEnter creates is handed
 * to the state's Disposables, so OnExit releases nothing itself.
 */
#include "Feature.Core/States/CoreGameState.h"

#include <string>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/Disposable/DisposablesExtensions.h"
#include "Common/MonoTracker.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "Feature.Main.API/IRootStateHandler.h"
#include "Feature.UI/MainCanvas.h"
#include "ServiceContext/AbstractContext.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"

namespace Feature::Core::States
{
CoreGameState::CoreGameState(const Quillfen::ServiceContext::AbstractContext& context,
                             Feature::Main::API::IRootStateHandler& stateHandler)
    : _context(context),
      _stateHandler(stateHandler),
      _assetProviderFactory(context.GetShared<Common::AssetProvider::AssetProviderFactory>()),
      _deviceDataProvider(context.GetShared<Common::Device::API::DeviceDataProvider>()),
      _monoTracker(context.GetShared<Common::MonoTracker>())
{
}

CoreGameState::~CoreGameState() = default;

Tasks::Task<void> CoreGameState::OnEnter(Tasks::CancellationToken token)
{
    using Common::Disposable::DisposablesExtensions;
    using Common::Disposable::SceneObjectDisposablesExtensions;

    // Provider, screen instance and controller are registered in this order because the header has
    // them released the other way round: the controller goes while its screen still exists, and
    // the screen while its assets are still held.
    _assetProvider = DisposablesExtensions::AddToDisposables(_assetProviderFactory->Create(), Disposables());

    const std::string key(CoreGameScreenKey);
    Engine::GameObject* prefab = co_await _assetProvider->LoadAsset<Engine::GameObject>(key, token);
    if (prefab == nullptr)
    {
        // Without a prefab the state is entered with no screen and no controller, and Run does
        // nothing.
        co_return;
    }
    auto* canvas = _monoTracker->Get<Feature::UI::MainCanvas>();
    Engine::GameObject* instance = SceneObjectDisposablesExtensions::AddToDisposables(
        Engine::Object::Instantiate(*prefab, canvas != nullptr ? canvas->MainParent() : nullptr),
        Disposables());
    // A plain pointer into the instance that Disposables holds, valid only while that instance
    // lives.
    _coreGameScreen = instance->GetComponentInChildren<CoreGameScreen>(true);
    if (_coreGameScreen == nullptr)
    {
        throw Engine::DataError(key, "", "expected a template with a CoreGameScreen component");
    }

    _coreGameplayController = DisposablesExtensions::AddToDisposables(
        std::make_shared<CoreGameplayController>(_context, _coreGameScreen), Disposables());
    co_await _coreGameplayController->Initialize(token);
}

void CoreGameState::Run()
{
    // Null after an entry without a prefab. The controller is set before its Initialize is
    // awaited, so non-null alone does not mean ready: OnEnter has to finish first.
    if (_coreGameplayController != nullptr)
    {
        _coreGameplayController->Run();
    }
}

Tasks::Task<void> CoreGameState::OnExit(Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}
}  // namespace Feature::Core::States

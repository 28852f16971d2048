/*
 * Creates the loading cover once and drives it from the state machine's hooks. Initialize loads
 * the template, instantiates it and remembers its LoadingScreen; after that OnBeforeExit returns
 * the task of Show and OnAfterEnter the task of Hide, so a caller that awaits the hook waits for
 * the fade. With no cover, these hooks complete at once, as the other two always do.
 */
#include "Feature.Loading/LoadingStateMachineHook.h"

#include <string>

#include "Feature.Loading/LoadingScreen.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"

namespace Feature::Loading
{
Tasks::Task<void> LoadingStateMachineHook::Initialize(
    Engine::Transform* parent, const Common::AssetProvider::AssetProviderFactory& factory,
    Tasks::CancellationToken token)
{
    // Stored before the load is awaited, so a Dispose during the load reaches this provider.
    _assetProvider = factory.Create();
    const std::string key(LoadingScreenKey);
    Engine::GameObject* prefab = co_await _assetProvider->LoadAsset<Engine::GameObject>(key, token);
    if (prefab == nullptr)
    {
        // Disposed while loading: there is nothing to place any more.
        co_return;
    }
    Engine::GameObject* instance = Engine::Object::Instantiate(*prefab, parent);
    LoadingScreen* screen = instance->GetComponentInChildren<LoadingScreen>(true);
    if (screen == nullptr)
    {
        // The instance already hangs under parent and _loadingScreen is not set yet, so Dispose
        // could not find it later; it has to go before the throw.
        Engine::Object::Destroy(instance);
        throw Engine::DataError(key, "", "expected a template with a LoadingScreen component");
    }
    _loadingScreen = screen;
}

Tasks::Task<void> LoadingStateMachineHook::OnBeforeEnter(
    Quillfen::RuntimeStateMachine::Data::HookEnterPayload, Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}

Tasks::Task<void> LoadingStateMachineHook::OnAfterEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload,
                                                        Tasks::CancellationToken token)
{
    LoadingScreen* screen = _loadingScreen.Get();
    return screen != nullptr ? screen->Hide(std::move(token)) : Tasks::CompletedTask();
}

Tasks::Task<void> LoadingStateMachineHook::OnBeforeExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload,
                                                        Tasks::CancellationToken token)
{
    LoadingScreen* screen = _loadingScreen.Get();
    return screen != nullptr ? screen->Show(std::move(token)) : Tasks::CompletedTask();
}

Tasks::Task<void> LoadingStateMachineHook::OnAfterExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload,
                                                       Tasks::CancellationToken)
{
    return Tasks::CompletedTask();
}

void LoadingStateMachineHook::Dispose()
{
    if (LoadingScreen* screen = _loadingScreen.Get())
    {
        Engine::Object::Destroy(screen->gameObject());
    }
    // From here on Screen returns nullptr and the hooks complete without a fade.
    _loadingScreen.Reset();
    // Still null if Initialize was never started.
    if (_assetProvider != nullptr)
    {
        _assetProvider->Dispose();
    }
}
}  // namespace Feature::Loading

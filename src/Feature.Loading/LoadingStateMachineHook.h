#pragma once

#include <memory>
#include <string_view>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/AssetProvider/IAssetProvider.h"
#include "Feature.Loading/LoadingScreen.h"
#include "RuntimeStateMachine/API/IStateMachineHook.h"
#include "engine/ObjectRef.h"

namespace Engine
{
class Transform;
}

namespace Feature::Loading
{
/// Hides root transitions behind the loading cover: fades it in before the old state is left and out once
/// the new state has been entered, so the new state runs only after the cover is gone.
class LoadingStateMachineHook final : public Quillfen::RuntimeStateMachine::API::IStateMachineHook
{
public:
    static constexpr std::string_view LoadingScreenKey = "LoadingScreen";

    LoadingStateMachineHook() = default;
    LoadingStateMachineHook(const LoadingStateMachineHook&) = delete;
    LoadingStateMachineHook& operator=(const LoadingStateMachineHook&) = delete;

    /// Loads the cover's template and places it under parent. Fails when the template cannot be loaded or
    /// carries no LoadingScreen.
    Tasks::Task<void> Initialize(Engine::Transform* parent,
                                 const Common::AssetProvider::AssetProviderFactory& factory,
                                 Tasks::CancellationToken token);

    Tasks::Task<void> OnBeforeEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload payload,
                                    Tasks::CancellationToken token) override;
    Tasks::Task<void> OnAfterEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload payload,
                                   Tasks::CancellationToken token) override;
    Tasks::Task<void> OnBeforeExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload payload,
                                   Tasks::CancellationToken token) override;
    Tasks::Task<void> OnAfterExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload payload,
                                  Tasks::CancellationToken token) override;

    /// Destroys the cover if it still exists and gives its template back.
    void Dispose();

    /// The cover, or nullptr before Initialize has finished and after it was destroyed.
    LoadingScreen* Screen() const { return _loadingScreen.Get(); }

private:
    std::shared_ptr<Common::AssetProvider::IAssetProvider> _assetProvider;
    Engine::ObjectRef<LoadingScreen> _loadingScreen;
};
}  // namespace Feature::Loading

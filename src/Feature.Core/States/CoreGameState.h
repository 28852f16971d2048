#pragma once

#include <memory>
#include <string_view>

#include "RuntimeStateMachine/API/States/StateBase.h"

namespace Quillfen::ServiceContext
{
class AbstractContext;
}
namespace Common
{
class MonoTracker;
}
namespace Common::AssetProvider
{
class AssetProviderFactory;
class IAssetProvider;
}  // namespace Common::AssetProvider
namespace Common::Device::API
{
class DeviceDataProvider;
}
namespace Feature::Main::API
{
class IRootStateHandler;
}
namespace Feature::Core
{
class CoreGameScreen;
class CoreGameplayController;
}  // namespace Feature::Core

namespace Feature::Core::States
{
/// The root state in which the game is played: the game screen over a game session.
class CoreGameState final : public Quillfen::RuntimeStateMachine::API::States::StateBase
{
public:
    static constexpr std::string_view CoreGameScreenKey = "CoreGameScreen";

    /// Both must outlive the state.
    CoreGameState(const Quillfen::ServiceContext::AbstractContext& context,
                  Feature::Main::API::IRootStateHandler& stateHandler);
    ~CoreGameState() override;

    /// Loads the screen and the session; the state's disposal releases them (session, screen, provider).
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    /// Starts the simulation.
    void Run() override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    CoreGameplayController* Controller() const { return _coreGameplayController.get(); }
    CoreGameScreen* Screen() const { return _coreGameScreen; }

private:
    const Quillfen::ServiceContext::AbstractContext& _context;
    Feature::Main::API::IRootStateHandler& _stateHandler;
    std::shared_ptr<Common::AssetProvider::AssetProviderFactory> _assetProviderFactory;
    std::shared_ptr<Common::Device::API::DeviceDataProvider> _deviceDataProvider;
    std::shared_ptr<Common::MonoTracker> _monoTracker;
    std::shared_ptr<Common::AssetProvider::IAssetProvider> _assetProvider;
    CoreGameScreen* _coreGameScreen = nullptr;
    std::shared_ptr<CoreGameplayController> _coreGameplayController;
};
}  // namespace Feature::Core::States

#pragma once

#include <memory>
#include <string_view>

#include "Feature.Main.API/IRootStateHandler.h"
#include "Feature.Main.Data/RootStateMachineTrigger.h"
#include "RuntimeStateMachine/API/StateMachine.h"
#include "RuntimeStateMachine/API/States/DisposableStack.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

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
namespace Feature::Loading
{
class LoadingStateMachineHook;
}

namespace Feature::Implementations::Main
{
/// The application's spine: places the main canvas and the event system, creates the loading cover and the
/// modules' start-up objects, and runs the root state machine (bootstrap, main menu, game).
class RootGameController final : public Feature::Main::API::IRootStateHandler
{
public:
    static constexpr std::string_view MainCanvasKey = "MainCanvas";
    static constexpr std::string_view EventSystemKey = "EventSystem";
    /// The objects made at start-up for the consent and the analytics modules, in this order, each with
    /// the module's start-up component.
    static constexpr std::string_view UserConsentInitializationName = "UserConsentInitialization";
    static constexpr std::string_view AnalyticsInitializationName = "AnalyticsInitialization";
    /// Frames per second the application aims for.
    static constexpr int TargetFrameRate = 60;

    using RootStateMachine =
        Quillfen::RuntimeStateMachine::API::StateMachine<Feature::Main::Data::RootStateMachineTrigger>;

    /// The context must hold the four application services and outlive the controller.
    explicit RootGameController(const Quillfen::ServiceContext::AbstractContext& applicationContext);
    ~RootGameController() override;
    RootGameController(const RootGameController&) = delete;
    RootGameController& operator=(const RootGameController&) = delete;

    /// Starts the application: the main scene loads in the background and the state machine starts once it
    /// is in place; the consent and analytics start-up objects exist when this returns.
    void Init();

    /// Fire and forget: the transition's failures go to the log.
    void MoveToMainMenu() override;
    /// Fire and forget; from here on every root transition shows the loading cover.
    void MoveToCoreGameplay() override;

    /// Cancels everything running and releases newest first: the state machine, the loading hook, the canvas
    /// and event-system instances, the asset provider, the timers, the cancellation source.
    void Dispose();

    /// The root machine once start-up has prepared it, else nullptr.
    RootStateMachine* StateMachine() const { return _stateMachine.get(); }
    Feature::Loading::LoadingStateMachineHook* LoadingHook() const { return _loadingStateMachineHook.get(); }

private:
    Tasks::Task<void> InternalInitialize(std::shared_ptr<Common::AssetProvider::AssetProviderFactory> factory,
                                         Tasks::CancellationToken token);
    Tasks::Task<void> PrepareMainScene(Tasks::CancellationToken token);
    void PrepareStateMachine();

    const Quillfen::ServiceContext::AbstractContext& _applicationContext;
    std::shared_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    Quillfen::RuntimeStateMachine::API::States::DisposableStack _disposables;
    std::shared_ptr<Common::MonoTracker> _monoTracker;
    std::shared_ptr<Common::AssetProvider::IAssetProvider> _assetProvider;
    std::shared_ptr<Feature::Loading::LoadingStateMachineHook> _loadingStateMachineHook;
    std::shared_ptr<RootStateMachine> _stateMachine;
};
}  // namespace Feature::Implementations::Main

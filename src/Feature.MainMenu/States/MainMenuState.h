/*
 * Declares the state that owns the menu screen while the menu is current. Its services are fetched
 * once at construction, while the provider, the screen and the subscription are filled in by
 * OnEnter and stay empty before it. A press reaches OnPlayButtonClicked, which drops the
 * subscription and then asks the root handler for the transition.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Feature.MainMenu/UI/MainMenuScreen.h"
#include "RuntimeStateMachine/API/States/StateBase.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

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

namespace Feature::MainMenu::States
{
/// The menu: shows the main menu screen with the best score and moves to a game when play is pressed.
class MainMenuState final : public Quillfen::RuntimeStateMachine::API::States::StateBase
{
public:
    static constexpr std::string_view MainMenuScreenKey = "MainMenu";

    // The context is read only during construction, but stateHandler is kept by reference and must
    // outlive the state.
    MainMenuState(const Quillfen::ServiceContext::AbstractContext& context,
                  Feature::Main::API::IRootStateHandler& stateHandler);
    ~MainMenuState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    void Run() override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    /// The screen once entered, else nullptr.
    UI::MainMenuScreen* Screen() const { return _mainMenuScreen.Get(); }

private:
    void OnPlayButtonClicked();
    void Unsubscribe();

    std::shared_ptr<Common::AssetProvider::AssetProviderFactory> _assetProviderFactory;
    std::shared_ptr<Common::Device::API::DeviceDataProvider> _deviceDataProvider;
    std::shared_ptr<Common::MonoTracker> _monoTracker;
    Feature::Main::API::IRootStateHandler& _stateHandler;
    std::shared_ptr<Common::AssetProvider::IAssetProvider> _assetProvider;
    // Read through Get() and checked for nullptr before each use in Unsubscribe, since the screen
    // may be missing.
    Engine::ObjectRef<UI::MainMenuScreen> _mainMenuScreen;
    // 0 means not subscribed.
    Engine::Event<>::HandlerId _playSubscription = 0;
};
}  // namespace Feature::MainMenu::States

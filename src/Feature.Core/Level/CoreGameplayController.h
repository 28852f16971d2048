#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Common/AssetProvider/IAssetProvider.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "RuntimeStateMachine/API/States/DisposableStack.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Camera.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Quillfen::ServiceContext
{
class AbstractContext;
}
namespace Common::Timer
{
class TimerHandler;
}
namespace Common::Device::API
{
class DeviceDataProvider;
}

namespace Feature::Core
{
class CoreGameScreen;
class EcsController;

/// One game session: loads the camera, every template and sprite and the configuration by key, fills the
/// gameplay context, builds the simulation and starts it on Run. Games end and restart inside the
/// simulation; the session stays until it is disposed.
class CoreGameplayController
{
public:
    /// Seconds between the end of a game and its end-of-game popup.
    static constexpr float ShowEndGamePopupTimerDelay = 1.0f;

    static constexpr std::string_view GameplayConfigKey = "GameplayConfig";
    static constexpr std::string_view GameplayCameraKey = "GameplayCamera";
    /// Templates loaded together, in the order the context takes them.
    static constexpr std::array<std::string_view, 8> SingleTemplateKeys = {
        "Background",  "Backpack",   "Hero",       "EnemyBoss",
        "EnemyNormal", "EnemyRange", "EnemyElite", "EnemyProjectile"};
    /// Item kinds, loaded one kind after the other; {0} is the level, 1 to 3.
    static constexpr std::array<std::string_view, 8> ItemKeyPatterns = {
        "Bomb_{0}",     "Shield_{0}",        "Sword_{0}",      "Axe_{0}",
        "Crossbow_{0}", "CrossbowArrow_{0}", "RuneAttack_{0}", "RuneDefense_{0}"};
    static constexpr std::string_view BackgroundSpriteKeyPattern = "Background_{0}";
    static constexpr std::array<std::string_view, 5> EffectKeys = {
        "HeroDeathEffect", "EnemyDeathEffect", "MergeEffect", "DustPoofEffect", "ExplosionEffect"};

    /// The context must hold the asset provider factory and the timer service; the screen may be null.
    CoreGameplayController(const Quillfen::ServiceContext::AbstractContext& abstractContext,
                           CoreGameScreen* gameScreen);
    ~CoreGameplayController();
    CoreGameplayController(const CoreGameplayController&) = delete;
    CoreGameplayController& operator=(const CoreGameplayController&) = delete;

    /// Loads everything and builds the simulation. Fails when a load fails (nothing is started then).
    Tasks::Task<void> Initialize(Tasks::CancellationToken token);
    /// Starts the simulation.
    void Run();
    /// Called in the frame the game ends: a number of completed waves above the stored best becomes the
    /// new best and is saved at once (when the context has a device data provider). The end-of-game popup
    /// shows it after ShowEndGamePopupTimerDelay, unless the session is disposed first.
    void ShowEndGamePopup();
    /// Releases the session newest first: popup timers, the camera, the simulation, the provider.
    void Dispose();

    const GameplayContext& Context() const { return _gameplayContext; }
    Engine::Camera* GameplayCamera() const { return _gameplayCamera.Get(); }

    /// "Crossbow_{0}" with level 2 gives "Crossbow_2".
    static std::string KeyOf(std::string_view pattern, int level);

private:
    struct Shared;

    Tasks::Task<void> LoadCamera(Tasks::CancellationToken token);
    Tasks::Task<void> LoadTemplates(Tasks::CancellationToken token);
    Tasks::Task<void> LoadConfig(Tasks::CancellationToken token);
    Tasks::Task<GameplayContext::TemplatesData::Levels> LoadLevels(std::string_view pattern,
                                                                   Tasks::CancellationToken token);
    Tasks::Task<Engine::GameObject*> LoadTemplate(std::string key, Tasks::CancellationToken token);
    void OnShowEndGamePopupTimerEnd(int best, bool isNewBest);

    const Quillfen::ServiceContext::AbstractContext& _abstractContext;
    // Declared before the stack, so the simulation the stack holds never outlives the context it reads.
    GameplayContext _gameplayContext;
    Quillfen::RuntimeStateMachine::API::States::DisposableStack _disposables;
    CoreGameScreen* _gameScreen;
    std::shared_ptr<Common::Timer::TimerHandler> _timerHandler;
    std::shared_ptr<Common::Device::API::DeviceDataProvider> _deviceDataProvider;
    std::shared_ptr<Common::AssetProvider::IAssetProvider> _assetProvider;
    std::shared_ptr<EcsController> _ecsController;
    Engine::ObjectRef<Engine::Camera> _gameplayCamera;
    // Cleared by Dispose, so a timer that fires late cannot reach a torn-down session.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
}  // namespace Feature::Core

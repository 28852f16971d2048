/*
 * Loads a game session's assets into the gameplay context and runs the simulation that reads them.
 * Initialize creates the provider and the simulation, waits for the camera, template and
 * configuration loads, and only then initializes the simulation; Run may follow once that has
 * finished. What must be released goes onto one disposable stack, so the order of the pushes
 * decides the order of teardown. When a game ends, ShowEndGamePopup records the score and sets a
 * timer that opens the popup on the screen.
 */
#include "Feature.Core/Level/CoreGameplayController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/AssetProvider/AssetProviderFactory.h"
#include "Common/Device/API/DeviceDataProvider.h"
#include "Common/Disposable/DisposablesExtensions.h"
#include "Common/Timer/Data/TimerInfo.h"
#include "Common/Timer/TimerDisposable.h"
#include "Common/Timer/TimerHandler.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/UI/CoreGameScreen.h"
#include "ServiceContext/AbstractContext.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"
#include "tasks/WhenAll.h"

namespace Feature::Core
{
namespace
{
// Passes a found asset through unchanged and turns a null one into a DataError that carries its
// key, so a missing asset fails the load instead of reaching the context.
template <class T>
T* Require(T* asset, const std::string& key, const char* expected)
{
    if (asset == nullptr)
    {
        throw Engine::DataError(key, "", expected);
    }
    return asset;
}
}  // namespace

CoreGameplayController::CoreGameplayController(
    const Quillfen::ServiceContext::AbstractContext& abstractContext, CoreGameScreen* gameScreen)
    : _abstractContext(abstractContext),
      _gameScreen(gameScreen),
      _timerHandler(abstractContext.GetShared<Common::Timer::TimerHandler>()),
      _deviceDataProvider(abstractContext.GetShared<Common::Device::API::DeviceDataProvider>())
{
}

CoreGameplayController::~CoreGameplayController() = default;

std::string CoreGameplayController::KeyOf(std::string_view pattern, int level)
{
    // The pattern is known only at run time, so fmt::runtime is needed to pass it; a malformed
    // pattern then throws here instead of failing the build.
    return fmt::format(fmt::runtime(pattern), level);
}

Tasks::Task<void> CoreGameplayController::Initialize(Tasks::CancellationToken token)
{
    using Common::Disposable::DisposablesExtensions;

    auto* factory = _abstractContext.Get<Common::AssetProvider::AssetProviderFactory>();
    _assetProvider = DisposablesExtensions::AddToDisposables(factory->Create(), _disposables);
    // The simulation is given the context while it is still empty, so its Initialize has to wait
    // until the loads below have filled it.
    _ecsController = DisposablesExtensions::AddToDisposables(
        std::make_shared<EcsController>(_gameplayContext), _disposables);

    // The three loads write separate parts of the context (Instances, Templates and Configs), so
    // they may finish in any order.
    co_await Tasks::WhenAll(LoadCamera(token), LoadTemplates(token), LoadConfig(token));
    token.ThrowIfCancellationRequested();
    _ecsController->Initialize();
}

void CoreGameplayController::Run()
{
    _ecsController->StartSimulation();
    if (_gameScreen != nullptr)
    {
        // The screen and the simulation may go in either order; the handler goes with the session.
        std::weak_ptr<EcsController> simulation = _ecsController;
        const auto handler = _gameScreen->newGameRequested.Add(
            [simulation]
            {
                if (const auto controller = simulation.lock()) controller->RequestNewGame();
            });
        Engine::ObjectRef<CoreGameScreen> screen(_gameScreen);
        // Pushed after the simulation, so Dispose unhooks the screen's handler before it releases
        // the simulation.
        _disposables.Push(std::function<void()>(
            [screen, handler]
            {
                if (CoreGameScreen* alive = screen.Get()) alive->newGameRequested.Remove(handler);
            }));
    }
}

// The key is taken by value so that the coroutine owns it across the wait; a reference to a
// caller's temporary string would dangle.
Tasks::Task<Engine::GameObject*> CoreGameplayController::LoadTemplate(std::string key,
                                                                      Tasks::CancellationToken token)
{
    Engine::GameObject* prefab = co_await _assetProvider->LoadAsset<Engine::GameObject>(key, token);
    co_return Require(prefab, key, "expected an object template");
}

Tasks::Task<void> CoreGameplayController::LoadCamera(Tasks::CancellationToken token)
{
    const std::string key(GameplayCameraKey);
    Engine::GameObject* prefab = co_await LoadTemplate(key, token);
    // The instance goes onto the stack before its camera is checked, so a template without a
    // Camera still has its instance released by Dispose.
    Engine::GameObject* instance = Common::Disposable::SceneObjectDisposablesExtensions::AddToDisposables(
        Engine::Object::Instantiate(*prefab), _disposables);
    Engine::Camera* camera = instance->GetComponentInChildren<Engine::Camera>(true);
    _gameplayCamera = Require(camera, key, "expected a template with a Camera component");
    _gameplayContext.Instances = GameplayContext::InstancesData(camera, this, _gameScreen);
}

Tasks::Task<GameplayContext::TemplatesData::Levels> CoreGameplayController::LoadLevels(
    std::string_view pattern, Tasks::CancellationToken token)
{
    std::vector<Tasks::Task<Engine::GameObject*>> loads;
    for (int level = 1; level <= MaxItemLevel; ++level)
    {
        loads.push_back(LoadTemplate(KeyOf(pattern, level), token));
    }
    std::vector<Engine::GameObject*> loaded = co_await Tasks::WhenAll(std::move(loads));
    // Levels count from 1 and results from 0, so level 2 is loaded[1]. Three results are read, so
    // MaxItemLevel must not be less than 3.
    co_return GameplayContext::TemplatesData::Levels{loaded[0], loaded[1], loaded[2]};
}

Tasks::Task<void> CoreGameplayController::LoadTemplates(Tasks::CancellationToken token)
{
    std::vector<Tasks::Task<Engine::GameObject*>> singleLoads;
    for (std::string_view key : SingleTemplateKeys)
    {
        singleLoads.push_back(LoadTemplate(std::string(key), token));
    }
    const std::vector<Engine::GameObject*> singles = co_await Tasks::WhenAll(std::move(singleLoads));

    // One kind after the other: a kind's three levels are requested only once the previous kind is in.
    std::array<GameplayContext::TemplatesData::Levels, ItemKeyPatterns.size()> items{};
    for (std::size_t kind = 0; kind < ItemKeyPatterns.size(); ++kind)
    {
        items[kind] = co_await LoadLevels(ItemKeyPatterns[kind], token);
    }

    std::vector<Tasks::Task<Engine::Sprite*>> spriteLoads;
    std::vector<std::string> spriteKeys;
    for (int index = 1; index <= 2; ++index)
    {
        spriteKeys.push_back(KeyOf(BackgroundSpriteKeyPattern, index));
        spriteLoads.push_back(_assetProvider->LoadAsset<Engine::Sprite>(spriteKeys.back(), token));
    }
    const std::vector<Engine::Sprite*> sprites = co_await Tasks::WhenAll(std::move(spriteLoads));
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        // LoadTemplate checks its own result, but the sprites are loaded directly and need the
        // check here. The two lists share an index, so the error names the right key.
        Require(sprites[i], spriteKeys[i], "expected a sprite");
    }

    std::vector<Tasks::Task<Engine::GameObject*>> effectLoads;
    for (std::string_view key : EffectKeys)
    {
        effectLoads.push_back(LoadTemplate(std::string(key), token));
    }
    const std::vector<Engine::GameObject*> effects = co_await Tasks::WhenAll(std::move(effectLoads));

    // Assets are matched to parameters by position alone: singles[2] is "Hero" and items[4] holds
    // the "Crossbow_{0}" levels. Reordering a key array means reordering these arguments too. The
    // assignment comes last, so a failed load leaves Templates as it was.
    _gameplayContext.Templates = GameplayContext::TemplatesData(
        singles[0], singles[1], singles[2], singles[3], singles[4], singles[5], singles[6], singles[7],
        items[0], items[1], items[2], items[3], items[4], items[5], items[6], items[7],
        {sprites[0], sprites[1]}, effects[0], effects[1], effects[2], effects[3], effects[4]);
}

Tasks::Task<void> CoreGameplayController::LoadConfig(Tasks::CancellationToken token)
{
    const std::string key(GameplayConfigKey);
    const GameplayConfigScriptable* config =
        co_await _assetProvider->LoadAsset<GameplayConfigScriptable>(key, token);
    Require(config, key, "expected a gameplay configuration");
    _gameplayContext.Configs = GameplayContext::ConfigsData(config->Config());
}

void CoreGameplayController::ShowEndGamePopup()
{
    // The screen's counter holds the 0-based number of the wave the hero fell in: the waves completed.
    int best = 0;
    bool isNewBest = false;
    if (_gameScreen != nullptr && _deviceDataProvider != nullptr)
    {
        // A negative counter is submitted as 0. The best score is read after this call so that it
        // takes in the new result: with 5 stored, 7 completed waves give a best of 7 and a
        // new-best flag of true.
        isNewBest = _deviceDataProvider->SubmitScore(std::max(0, _gameScreen->WaveCount()));
        best = _deviceDataProvider->Data().HighScore;
        // A new best goes to disk now: a game closed or killed behind the popup keeps it.
        if (isNewBest && Engine::PlayerPrefs::isOpen())
        {
            Engine::PlayerPrefs::Save();
        }
    }
    // The callback holds a raw `this`, so it tests this weak pointer before using it. The score
    // values are captured by copy, so a new game started during the delay does not alter what the
    // popup shows.
    std::weak_ptr<bool> alive = _alive;
    const Common::Timer::Data::TimerInfo info(false, 0.0f, ShowEndGamePopupTimerDelay, nullptr,
                                              [this, alive, best, isNewBest]
                                              {
                                                  if (!alive.expired())
                                                  {
                                                      OnShowEndGamePopupTimerEnd(best, isNewBest);
                                                  }
                                              });
    const Common::Timer::Data::TimerId id = _timerHandler->AddTimer(info);
    _disposables.Push(std::make_shared<Common::Timer::TimerDisposable>(*_timerHandler, id));
}

void CoreGameplayController::OnShowEndGamePopupTimerEnd(int best, bool isNewBest)
{
    if (_gameScreen != nullptr)
    {
        // Set before the popup is shown, so that it opens with this game's values.
        _gameScreen->SetBestScore(best, isNewBest);
        _gameScreen->ShowEndGamePopup();
    }
}

void CoreGameplayController::Dispose()
{
    _disposables.DisposeAll();
    // This is the only owning pointer to the flag, so resetting it expires the weak copy in each
    // popup callback.
    _alive.reset();
}
}  // namespace Feature::Core

/*
 * Answers requests for the gameplay configuration with the object given at construction and leaves
 * the rest to the engine's loader. Load picks the route by address and type; Later wraps the
 * shared configuration as a loaded asset after one yield.
 */
#include "ConfigOverrideLoader.h"

#include <typeinfo>

#include "Common/AssetProvider/EngineAssetLoader.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "Feature.Core/Level/CoreGameplayController.h"
#include "tasks/PlayerLoopTiming.h"
#include "tasks/YieldAwaitable.h"

namespace App
{
ConfigOverrideLoader::ConfigOverrideLoader(
    std::shared_ptr<const Feature::Core::GameplayConfigScriptable> config)
    : _config(std::move(config)), _engine(std::make_shared<Common::AssetProvider::EngineAssetLoader>())
{
}

namespace
{
// The configuration is taken by value so the coroutine holds its own share across the yield; the
// copy captured by the empty callback carries that share on into the asset.
Tasks::Task<Common::AssetProvider::LoadedAsset> Later(
    std::shared_ptr<const Feature::Core::GameplayConfigScriptable> config)
{
    co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
    // The loader keeps the configuration for the whole run; there is nothing to give back.
    co_return Common::AssetProvider::LoadedAsset::Of<Feature::Core::GameplayConfigScriptable>(
        const_cast<Feature::Core::GameplayConfigScriptable*>(config.get()), [config] {});
}
}  // namespace

Tasks::Task<Common::AssetProvider::LoadedAsset> ConfigOverrideLoader::Load(
    const Common::AssetProvider::AssetRequest& request)
{
    // Type is checked for null before it is dereferenced. The right key with no type, or with
    // another type, goes to the engine's loader.
    if (request.Address == Feature::Core::CoreGameplayController::GameplayConfigKey &&
        request.Type != nullptr && *request.Type == typeid(Feature::Core::GameplayConfigScriptable))
        return Later(_config);
    return _engine->Load(request);
}
}  // namespace App

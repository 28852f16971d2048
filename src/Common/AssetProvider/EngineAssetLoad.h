#pragma once

#include <string>

#include "Common/AssetProvider/LoadedAsset.h"
#include "engine/Assets/AssetHandle.h"
#include "engine/Assets/AssetLoader.h"
#include "tasks/Task.h"

namespace Common::AssetProvider
{
/// Loads `address` as T through the engine's asset loader; releasing the result ends that load.
template <class T>
Tasks::Task<LoadedAsset> EngineAssetLoad(std::string address)
{
    Engine::AssetHandle<T> handle = co_await Engine::AssetLoader::LoadAsync<T>(std::move(address));
    co_return LoadedAsset::Of<T>(handle.Get(), [handle] { Engine::AssetLoader::Release(handle); });
}
}  // namespace Common::AssetProvider

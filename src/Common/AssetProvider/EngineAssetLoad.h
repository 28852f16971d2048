#pragma once

#include <stdexcept>
#include <string>

#include "Common/AssetProvider/LoadedAsset.h"
#include "tasks/Task.h"

namespace Common::AssetProvider
{
/// Loads `address` as T through the engine's addressable loader.
template <class T>
Tasks::Task<LoadedAsset> EngineAssetLoad(std::string address)
{
    co_await std::suspend_never{};
    throw std::runtime_error(address + ": no asset loader in this build");
}
}  // namespace Common::AssetProvider

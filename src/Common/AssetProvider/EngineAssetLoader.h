#pragma once

#include "Common/AssetProvider/IAssetLoader.h"

namespace Common::AssetProvider
{
/// The engine's asset loader by key (assets/catalog.json): every request goes to the engine's load of the
/// requested type.
class EngineAssetLoader final : public IAssetLoader
{
public:
    Tasks::Task<LoadedAsset> Load(const AssetRequest& request) override;
};
}  // namespace Common::AssetProvider

#pragma once

#include "Common/AssetProvider/AssetRequest.h"
#include "Common/AssetProvider/LoadedAsset.h"
#include "tasks/Task.h"

namespace Common::AssetProvider
{
/// The loader by key under the providers: loads one asset by key and type. The task completes on a
/// later frame with the asset, or fails with the loader's error (a bad or missing key, a broken file).
class IAssetLoader
{
public:
    virtual ~IAssetLoader() = default;

    virtual Tasks::Task<LoadedAsset> Load(const AssetRequest& request) = 0;
};
}  // namespace Common::AssetProvider

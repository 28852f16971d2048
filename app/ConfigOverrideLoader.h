#pragma once

#include <memory>
#include <string>

#include "Common/AssetProvider/IAssetLoader.h"

namespace Feature::Core
{
class GameplayConfigScriptable;
}  // namespace Feature::Core

namespace App
{
/// The engine's loader, except that "GameplayConfig" is a configuration read from a file named on the
/// command line. Like every load, it arrives on a later frame.
class ConfigOverrideLoader final : public Common::AssetProvider::IAssetLoader
{
public:
    explicit ConfigOverrideLoader(std::shared_ptr<const Feature::Core::GameplayConfigScriptable> config);

    Tasks::Task<Common::AssetProvider::LoadedAsset> Load(
        const Common::AssetProvider::AssetRequest& request) override;

private:
    std::shared_ptr<const Feature::Core::GameplayConfigScriptable> _config;
    std::shared_ptr<Common::AssetProvider::IAssetLoader> _engine;
};
}  // namespace App

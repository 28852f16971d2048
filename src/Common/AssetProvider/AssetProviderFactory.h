#pragma once

#include <memory>

#include "Common/AssetProvider/IAssetLoader.h"
#include "Common/AssetProvider/IAssetProvider.h"

namespace Common::AssetProvider
{
/// Makes one provider per owner, all over the same loader, so that disposing an owner releases exactly
/// what that owner loaded.
class AssetProviderFactory
{
public:
    /// Over DefaultLoader(): the engine's loader unless another was set.
    AssetProviderFactory();
    explicit AssetProviderFactory(std::shared_ptr<IAssetLoader> loader);

    std::shared_ptr<IAssetProvider> Create() const;

    /// The loader new factories use by default, for as long as the engine runs (a new Runtime starts with
    /// the engine's loader). Headless runs and tests may put another loader in place before the application
    /// starts; nullptr goes back to the engine's loader.
    static void SetDefaultLoader(std::shared_ptr<IAssetLoader> loader);
    static std::shared_ptr<IAssetLoader> DefaultLoader();

private:
    std::shared_ptr<IAssetLoader> _loader;
};
}  // namespace Common::AssetProvider

/*
 * Creates asset providers over a shared loader and keeps the default loader in storage owned by
 * the engine runtime. A factory takes its loader once, at construction, so a later
 * SetDefaultLoader does not affect existing factories.
 */
#include "Common/AssetProvider/AssetProviderFactory.h"

#include <utility>

#include "Common/AssetProvider/EngineAssetLoader.h"
#include "Common/AssetProvider/KeyedAssetProvider.h"
#include "engine/Runtime.h"

namespace Common::AssetProvider
{
namespace
{
struct DefaultLoaderOfRuntime
{
    std::shared_ptr<IAssetLoader> loader;
};

// Returned by reference so that callers can replace or fill the stored pointer itself.
std::shared_ptr<IAssetLoader>& DefaultLoaderSlot()
{
    return Engine::Runtime::Owned<DefaultLoaderOfRuntime>().loader;
}
}  // namespace

AssetProviderFactory::AssetProviderFactory() : _loader(DefaultLoader()) {}

AssetProviderFactory::AssetProviderFactory(std::shared_ptr<IAssetLoader> loader)
    : _loader(loader != nullptr ? std::move(loader) : DefaultLoader())
{
}

std::shared_ptr<IAssetProvider> AssetProviderFactory::Create() const
{
    return std::make_shared<KeyedAssetProvider>(_loader);
}

void AssetProviderFactory::SetDefaultLoader(std::shared_ptr<IAssetLoader> loader)
{
    DefaultLoaderSlot() = std::move(loader);
}

std::shared_ptr<IAssetLoader> AssetProviderFactory::DefaultLoader()
{
    std::shared_ptr<IAssetLoader>& slot = DefaultLoaderSlot();
    // Created on first use, and again after SetDefaultLoader(nullptr) has emptied the slot.
    if (slot == nullptr)
    {
        slot = std::make_shared<EngineAssetLoader>();
    }
    return slot;
}
}  // namespace Common::AssetProvider

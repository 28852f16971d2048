/*
 * Forwards a request to the load function it carries; a request without one throws at the call,
 * before any task exists.
 */
#include "Common/AssetProvider/EngineAssetLoader.h"

#include <stdexcept>

namespace Common::AssetProvider
{
Tasks::Task<LoadedAsset> EngineAssetLoader::Load(const AssetRequest& request)
{
    if (request.LoadFromEngine == nullptr)
    {
        throw std::invalid_argument(request.Address + ": the request names no engine load");
    }
    return request.LoadFromEngine(request.Address);
}
}  // namespace Common::AssetProvider

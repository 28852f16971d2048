#pragma once

#include <string>
#include <typeinfo>

#include "Common/AssetProvider/LoadedAsset.h"
#include "tasks/Task.h"

namespace Common::AssetProvider
{
/// What a provider asks the loader for: an address (catalog key) and the type wanted.
struct AssetRequest
{
    std::string Address;
    const std::type_info* Type = nullptr;
    /// The engine loader's load of exactly this type, made from the provider's template argument.
    /// A loader that does not go through the engine (a test double) ignores it.
    Tasks::Task<LoadedAsset> (*LoadFromEngine)(std::string address) = nullptr;
};
}  // namespace Common::AssetProvider

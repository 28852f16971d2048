#pragma once

#include <functional>
#include <typeinfo>
#include <utility>

namespace Common::AssetProvider
{
/// One finished load of the asset loader: the object, the type it was loaded as, and how to give it back.
/// Object stays valid until Release() is called.
struct LoadedAsset
{
    void* Object = nullptr;
    /// The type the asset was loaded as; a provider hands the object out only as exactly this type.
    const std::type_info* Type = nullptr;
    /// Gives the asset back to the loader; empty when there is nothing to release.
    std::function<void()> Release;

    template <class T>
    static LoadedAsset Of(T* object, std::function<void()> release)
    {
        return LoadedAsset{static_cast<void*>(object), &typeid(T), std::move(release)};
    }
};
}  // namespace Common::AssetProvider

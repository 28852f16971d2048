#pragma once

#include <memory>
#include <utility>

namespace Common::Disposable
{
/// A reference to an asset of the loader that can give its asset back.
template <class T>
concept AssetReference = requires(T& reference)
{
    reference.ReleaseAsset();
};

/// Releases the asset loaded through a reference when disposed.
template <AssetReference TReference>
class AssetReferenceDisposable
{
public:
    explicit AssetReferenceDisposable(std::shared_ptr<TReference> assetReference)
        : _assetReference(std::move(assetReference))
    {
    }

    void Dispose()
    {
        if (_assetReference != nullptr)
        {
            _assetReference->ReleaseAsset();
        }
    }

private:
    std::shared_ptr<TReference> _assetReference;
};
}  // namespace Common::Disposable

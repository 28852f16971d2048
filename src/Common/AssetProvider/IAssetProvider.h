#pragma once

#include <string>

#include "Common/AssetProvider/AssetRequest.h"
#include "Common/AssetProvider/LoadedAsset.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Common::AssetProvider
{
/// Loads assets by key for one owner and releases all of them when the owner disposes it.
///
///     auto provider = factory.Create();
///     disposables.Push(provider);
///     Engine::GameObject* screen = co_await provider->LoadAsset<Engine::GameObject>("MainMenu", token);
///
/// LoadAsset yields nullptr when the provider has been disposed, or when the key was loaded before as
/// another type.
class IAssetProvider
{
public:
    virtual ~IAssetProvider() = default;

    template <class T>
    Tasks::Task<T*> LoadAsset(std::string address, Tasks::CancellationToken token)
    {
        AssetRequest request{std::move(address), &typeid(T), nullptr};
        request.LoadFromEngine = EngineLoad<T>();
        void* object = co_await LoadUntyped(std::move(request), std::move(token));
        co_return static_cast<T*>(object);
    }

    virtual void Dispose() = 0;

protected:
    /// The object of request.Address when it was loaded as exactly request.Type, else nullptr.
    virtual Tasks::Task<void*> LoadUntyped(AssetRequest request, Tasks::CancellationToken token) = 0;

private:
    template <class T>
    static Tasks::Task<LoadedAsset> (*EngineLoad())(std::string);
};
}  // namespace Common::AssetProvider

#include "Common/AssetProvider/EngineAssetLoad.h"

namespace Common::AssetProvider
{
template <class T>
Tasks::Task<LoadedAsset> (*IAssetProvider::EngineLoad())(std::string)
{
    return &EngineAssetLoad<T>;
}
}  // namespace Common::AssetProvider

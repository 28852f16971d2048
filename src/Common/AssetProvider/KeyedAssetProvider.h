#pragma once

#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/AssetProvider/IAssetLoader.h"
#include "Common/AssetProvider/IAssetProvider.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/TaskCompletionSource.h"

namespace Common::AssetProvider
{
/// A provider that loads each key at most once and remembers the load by key.
///
/// A request for a key whose load is still running waits for that same load. After Dispose every request
/// yields nullptr, including those waiting on a load another request started; the request that started a
/// load still gets its object unless its own token was cancelled. Dispose releases every load one frame
/// later (in the next update phase, in the order the loads started), so objects handed out during the current
/// frame stay usable until then.
///
/// A failed load fails its requests with the loader's error, and so do later requests for that key: the
/// failure stays remembered like a success.
class KeyedAssetProvider final : public IAssetProvider
{
public:
    explicit KeyedAssetProvider(std::shared_ptr<IAssetLoader> loader);
    ~KeyedAssetProvider() override = default;
    KeyedAssetProvider(const KeyedAssetProvider&) = delete;
    KeyedAssetProvider& operator=(const KeyedAssetProvider&) = delete;

    /// Safe to call more than once; only the first schedules the release.
    void Dispose() override;

    /// Keys loaded (or being loaded) so far.
    std::size_t CachedCount() const { return _state->_cachedObjects.size(); }

protected:
    Tasks::Task<void*> LoadUntyped(AssetRequest request, Tasks::CancellationToken token) override;

private:
    struct Operation
    {
        bool Done = false;
        LoadedAsset Result;
        std::exception_ptr Error;
        bool Released = false;
        // Completed when Done becomes true; the requests that did not start the load wait on it.
        Tasks::TaskCompletionSource<void> Completion;
    };

    // Shared with running loads and the delayed release, so the provider may go away before they end.
    struct State
    {
        std::shared_ptr<IAssetLoader> _loader;
        std::unordered_map<std::string, std::shared_ptr<Operation>> _cachedObjects;
        // The same operations in the order they started: releases go in that order.
        std::vector<std::shared_ptr<Operation>> _loadOrder;
        Tasks::CancellationTokenSource _cancellationTokenSource;
        bool _releaseDue = false;
    };

    static Tasks::Task<void*> StartLoad(std::shared_ptr<State> state, std::shared_ptr<Operation> operation,
                                        AssetRequest request, Tasks::CancellationToken token);
    static Tasks::Task<void*> AwaitLoad(std::shared_ptr<State> state, std::shared_ptr<Operation> operation,
                                        const std::type_info* type);
    static Tasks::Task<void> ReleaseNextFrame(std::shared_ptr<State> state);
    static void Release(Operation& operation);
    static void* Convert(const Operation& operation, const std::type_info* type);

    std::shared_ptr<State> _state;
};
}  // namespace Common::AssetProvider

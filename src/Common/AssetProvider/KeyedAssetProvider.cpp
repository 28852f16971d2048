/*
 * Shares one load per address among the requests for it. LoadUntyped records an Operation in the
 * shared State and starts the load through StartLoad, which stores the result or the error; later
 * requests for that address find the record and go through AwaitLoad. Dispose cancels the state's
 * token source and schedules a pass that releases the finished loads, while a load that ends after
 * that pass releases its own asset.
 */
#include "Common/AssetProvider/KeyedAssetProvider.h"

#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "tasks/OperationCanceledException.h"
#include "tasks/YieldAwaitable.h"

namespace Common::AssetProvider
{
KeyedAssetProvider::KeyedAssetProvider(std::shared_ptr<IAssetLoader> loader)
    : _state(std::make_shared<State>())
{
    if (loader == nullptr)
    {
        throw std::invalid_argument("KeyedAssetProvider needs an asset loader");
    }
    _state->_loader = std::move(loader);
}

Tasks::Task<void*> KeyedAssetProvider::LoadUntyped(AssetRequest request, Tasks::CancellationToken token)
{
    // Nothing is recorded after disposal, so the release pass can walk _loadOrder without the list
    // growing under it.
    if (_state->_cancellationTokenSource.IsCancellationRequested())
    {
        return Tasks::FromResult<void*>(nullptr);
    }
    const auto cached = _state->_cachedObjects.find(request.Address);
    if (cached != _state->_cachedObjects.end())
    {
        // The caller's token is not consulted here: the load belongs to whoever started it.
        return AwaitLoad(_state, cached->second, request.Type);
    }
    auto operation = std::make_shared<Operation>();
    // Recorded before the load starts, so a request made while the loader is still inside Load
    // joins this operation instead of starting a second one.
    _state->_cachedObjects.emplace(request.Address, operation);
    _state->_loadOrder.push_back(operation);
    return StartLoad(_state, std::move(operation), std::move(request), std::move(token));
}

Tasks::Task<void*> KeyedAssetProvider::StartLoad(std::shared_ptr<State> state,
                                                 std::shared_ptr<Operation> operation, AssetRequest request,
                                                 Tasks::CancellationToken token)
{
    const std::type_info* type = request.Type;
    try
    {
        // The call itself is inside the try because a loader may throw before it returns a task,
        // as EngineAssetLoader does; that error is remembered like a failed load.
        Tasks::Task<LoadedAsset> load = state->_loader->Load(request);
        operation->Result = co_await std::move(load);
    }
    catch (...)
    {
        operation->Error = std::current_exception();
    }
    operation->Done = true;
    // A release that came due while the load ran could not give this asset back; do it now, after the
    // waiting requests have seen the provider disposed.
    const bool releaseNow = state->_releaseDue;
    operation->Completion.TrySetResult();
    if (releaseNow)
    {
        Release(*operation);
    }
    if (operation->Error)
    {
        std::rethrow_exception(operation->Error);
    }
    // Looked at only once the operation is complete: cancelling fails this caller alone, and the
    // result stays cached for other requests.
    if (token.IsCancellationRequested())
    {
        throw Tasks::OperationCanceledException();
    }
    co_return Convert(*operation, type);
}

Tasks::Task<void*> KeyedAssetProvider::AwaitLoad(std::shared_ptr<State> state,
                                                 std::shared_ptr<Operation> operation,
                                                 const std::type_info* type)
{
    if (!operation->Done)
    {
        co_await operation->Completion.GetTask();
        // Disposal wins over the load's own error: a waiter gets nullptr here even when the load
        // failed.
        if (state->_cancellationTokenSource.IsCancellationRequested())
        {
            co_return nullptr;
        }
    }
    if (operation->Error)
    {
        std::rethrow_exception(operation->Error);
    }
    co_return Convert(*operation, type);
}

void* KeyedAssetProvider::Convert(const Operation& operation, const std::type_info* type)
{
    const LoadedAsset& asset = operation.Result;
    // The types must match exactly, a base class is refused too: LoadAsset casts the void*
    // straight back to T, with no chance to adjust the pointer.
    if (asset.Object == nullptr || asset.Type == nullptr || type == nullptr || *asset.Type != *type)
    {
        return nullptr;
    }
    return asset.Object;
}

void KeyedAssetProvider::Dispose()
{
    if (_state->_cancellationTokenSource.IsCancellationRequested())
    {
        return;
    }
    _state->_cancellationTokenSource.Cancel();
    _state->_cancellationTokenSource.Dispose();
    ReleaseNextFrame(_state).Forget();
}

Tasks::Task<void> KeyedAssetProvider::ReleaseNextFrame(std::shared_ptr<State> state)
{
    co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
    // Set before the walk, which skips loads still running; StartLoad reads the flag when such a
    // load ends.
    state->_releaseDue = true;
    for (const std::shared_ptr<Operation>& operation : state->_loadOrder)
    {
        if (operation->Done)
        {
            Release(*operation);
        }
    }
}

void KeyedAssetProvider::Release(Operation& operation)
{
    if (operation.Released || !operation.Result.Release)
    {
        return;
    }
    // Marked before the call, so a release that throws is not tried a second time.
    operation.Released = true;
    try
    {
        operation.Result.Release();
    }
    catch (const std::exception& exception)
    {
        Engine::Debug::LogException(exception);
    }
}
}  // namespace Common::AssetProvider

#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/Assets/AssetHandle.h"
#include "engine/Assets/AssetLoader.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

namespace Engine
{
/// A load by key that any number of coroutines may wait for, and that may be released at any time: released
/// while still loading, the asset is let go as soon as it arrives. Copies refer to the same load. This is
/// what an owner keeps per key to share one load between its requests and release it with the owner.
class AssetOperation
{
public:
    AssetOperation() = default;

    /// Starts loading key as a T (see AssetLoader::LoadAsync: it completes on a later frame).
    template <class T>
    static AssetOperation Load(std::string key)
    {
        AssetOperation operation;
        operation._state = std::make_shared<State>();
        Run<T>(operation._state, std::move(key)).Forget();
        return operation;
    }

    /// False for a default-constructed operation.
    bool IsValid() const { return _state != nullptr; }
    /// Finished, with the asset or with a failure.
    bool IsDone() const { return _state && _state->done; }
    /// The load, once done and successful (an empty handle before, on failure, or once released).
    AssetHandleBase Result() const
    {
        return _state && !_state->released ? _state->result : AssetHandleBase();
    }
    /// The failure (a DataError) once done and failed, else null.
    std::exception_ptr Failure() const { return _state ? _state->failure : nullptr; }

    /// A new task for each call, completing with the load or failing with its failure.
    Tasks::Task<AssetHandleBase> Wait() const
    {
        if (!_state) return Tasks::FromCanceled<AssetHandleBase>();
        return _state->source.GetTask();
    }

    /// Ends the load once; later calls do nothing.
    void Release()
    {
        if (!_state || _state->released) return;
        _state->released = true;
        if (_state->done) AssetLoader::Release(_state->result);
    }

private:
    struct State
    {
        Tasks::TaskCompletionSource<AssetHandleBase> source;
        AssetHandleBase result;
        std::exception_ptr failure;
        bool done = false;
        bool released = false;
    };

    template <class T>
    static Tasks::Task<void> Run(std::shared_ptr<State> state, std::string key)
    {
        std::exception_ptr failure;
        try
        {
            state->result = co_await AssetLoader::LoadAsync<T>(std::move(key));
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        state->done = true;
        if (failure)
        {
            state->failure = failure;
            state->source.TrySetException(failure);
            co_return;
        }
        if (state->released) AssetLoader::Release(state->result);
        state->source.TrySetResult(state->result);
    }

    std::shared_ptr<State> _state;
};
}  // namespace Engine

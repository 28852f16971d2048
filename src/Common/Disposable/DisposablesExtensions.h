#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Common/Disposable/AssetReferenceDisposable.h"
#include "Common/Disposable/Disposable.h"
#include "Common/Disposable/SceneObjectDisposable.h"
#include "RuntimeStateMachine/API/States/DisposableStack.h"

namespace Common::Disposable
{
using DisposableStack = Quillfen::RuntimeStateMachine::API::States::DisposableStack;

/// Registration helpers: create a disposable and push it in one expression.
///
///     auto provider = DisposablesExtensions::AddToDisposables(factory.Create(), Disposables());
///     auto* screen = SceneObjectDisposablesExtensions::AddToDisposables(Object::Instantiate(*prefab),
///     stack); StackDisposablesExtensions::AddDisposable(stack, [this] { Unsubscribe(); });
class DisposablesExtensions
{
public:
    /// Pushes any disposable and returns it.
    template <Quillfen::RuntimeStateMachine::API::States::Disposable T>
    static std::shared_ptr<T> AddToDisposables(std::shared_ptr<T> disposable, DisposableStack& stack)
    {
        stack.Push(disposable);
        return disposable;
    }
};

class StackDisposablesExtensions
{
public:
    /// Pushes a Disposable over onDispose (which may be empty).
    static void AddDisposable(DisposableStack& stack, std::function<void()> onDispose)
    {
        stack.Push(std::make_shared<Disposable>(std::move(onDispose)));
    }

    /// Pushes a disposable that releases the reference's asset; returns the reference.
    template <AssetReference TReference>
    static std::shared_ptr<TReference> AddDisposable(std::shared_ptr<TReference> assetReference,
                                                     DisposableStack& stack)
    {
        stack.Push(std::make_shared<AssetReferenceDisposable<TReference>>(assetReference));
        return assetReference;
    }
};

class SceneObjectDisposablesExtensions
{
public:
    /// Pushes a disposable that destroys instance; returns instance.
    static Engine::GameObject* AddToDisposables(Engine::GameObject* instance, DisposableStack& stack)
    {
        stack.Push(std::make_shared<SceneObjectDisposable>(instance));
        return instance;
    }
};
}  // namespace Common::Disposable

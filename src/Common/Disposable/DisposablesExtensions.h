#pragma once

#include <memory>

#include "Common/Disposable/DisposableStack.h"
#include "Common/Disposable/SceneObjectDisposablesExtensions.h"
#include "Common/Disposable/StackDisposablesExtensions.h"

namespace Common::Disposable
{
/// Registration helpers: create a disposable and push it in one expression.
///
///     auto provider = DisposablesExtensions::AddToDisposables(factory.Create(), Disposables());
///     auto* copy = SceneObjectDisposablesExtensions::AddToDisposables(Object::Instantiate(*prefab), stack);
///     StackDisposablesExtensions::AddDisposable(stack, [this] { Unsubscribe(); });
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
}  // namespace Common::Disposable

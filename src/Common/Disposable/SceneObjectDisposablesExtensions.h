#pragma once

#include <memory>

#include "Common/Disposable/DisposableStack.h"
#include "Common/Disposable/SceneObjectDisposable.h"

namespace Common::Disposable
{
/// Pushes scene objects onto a stack, to be destroyed with their owner.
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

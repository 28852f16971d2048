#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Common/Disposable/AssetReferenceDisposable.h"
#include "Common/Disposable/Disposable.h"
#include "Common/Disposable/DisposableStack.h"

namespace Common::Disposable
{
/// Pushes release actions and asset references onto a stack.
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
}  // namespace Common::Disposable

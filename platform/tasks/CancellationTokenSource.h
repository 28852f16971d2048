#pragma once

#include <memory>

#include "tasks/CancellationToken.h"

namespace Tasks
{
/// Owns a cancellation: hand out Token(), call Cancel() to cancel every token taken from it.
/// A handle: copies refer to the same source. Every operation stays safe after Dispose().
class CancellationTokenSource
{
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    /// Marks the tokens cancelled and runs their callbacks synchronously, in registration order. Later
    /// calls, and calls after Dispose(), do nothing. If callbacks throw, all still run and the first
    /// exception is rethrown afterwards.
    void Cancel();
    bool IsCancellationRequested() const;
    /// Drops the registered callbacks. Tokens already handed out keep their state (cancelled or not) and
    /// will not be cancelled any more.
    void Dispose();
    bool IsDisposed() const;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};
}  // namespace Tasks

#pragma once

#include <functional>
#include <memory>

#include "tasks/CancellationTokenRegistration.h"

namespace Tasks
{
namespace Detail
{
struct CancellationState;
}

/// Lets an operation see that its caller gave up on it. Cheap to copy; a default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state);

    /// A token that is never cancelled.
    static CancellationToken None() { return CancellationToken(); }

    bool IsCancellationRequested() const;
    /// False for a token without a source (None).
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` when cancellation is requested, synchronously inside Cancel(). If it already was,
    /// the callback runs at once and the returned registration is empty. A None token never calls it.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};
}  // namespace Tasks

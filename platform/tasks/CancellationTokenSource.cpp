#include "tasks/CancellationTokenSource.h"

#include <exception>

#include "tasks/Detail/CancellationState.h"

namespace Tasks
{
CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const
{
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel()
{
    if (_state->canceled || _state->disposed) return;
    _state->canceled = true;
    // Keep the state alive while callbacks run: one of them may drop the last handle to it.
    std::shared_ptr<Detail::CancellationState> state = _state;
    state->cancelling = true;
    std::exception_ptr first;
    // By index: a callback may register more (they run at once, the token being cancelled) or unregister.
    for (std::size_t i = 0; i < state->callbacks.size(); ++i)
    {
        std::function<void()> invoke = std::move(state->callbacks[i].invoke);
        if (!invoke) continue;
        try
        {
            invoke();
        }
        catch (...)
        {
            if (!first) first = std::current_exception();
        }
    }
    state->callbacks.clear();
    state->cancelling = false;
    if (first) std::rethrow_exception(first);
}

bool CancellationTokenSource::IsCancellationRequested() const
{
    return _state->canceled;
}

void CancellationTokenSource::Dispose()
{
    _state->disposed = true;
    if (!_state->cancelling) _state->callbacks.clear();
}

bool CancellationTokenSource::IsDisposed() const
{
    return _state->disposed;
}
}  // namespace Tasks

/*
 * Answers token queries from the state shared with the source, and registers callbacks there under
 * an id that the returned registration uses to remove them.
 */
#include "tasks/CancellationToken.h"

#include "tasks/Detail/CancellationState.h"
#include "tasks/OperationCanceledException.h"

namespace Tasks
{
CancellationToken::CancellationToken(std::shared_ptr<Detail::CancellationState> state)
    : _state(std::move(state))
{
}

bool CancellationToken::IsCancellationRequested() const
{
    return _state != nullptr && _state->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (_state == nullptr || !callback) return {};
    // Tested before `disposed`, so a source cancelled and then disposed still runs the callback at
    // once.
    if (_state->canceled)
    {
        callback();
        return {};
    }
    if (_state->disposed) return {};  // can never be cancelled any more
    // Ids start at 1, so the 0 of an empty registration matches no callback.
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(_state, id);
}
}  // namespace Tasks

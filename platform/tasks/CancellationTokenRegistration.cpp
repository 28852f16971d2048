/*
 * Ties a callback's lifetime to a move-only handle, which finds its entry by id in the shared
 * state. The handle holds the state weakly, so it does not keep it alive.
 */
#include "tasks/CancellationTokenRegistration.h"

#include <algorithm>
#include <utility>

#include "tasks/Detail/CancellationState.h"

namespace Tasks
{
namespace Detail
{
void CancellationState::Unregister(std::uint64_t id)
{
    auto it =
        std::find_if(callbacks.begin(), callbacks.end(), [id](const Callback& c) { return c.id == id; });
    // Normal once Cancel or the source's Dispose has cleared the list.
    if (it == callbacks.end()) return;
    if (cancelling)
        it->invoke = nullptr;  // Cancel is walking the list; it skips blanked entries
    else
        callbacks.erase(it);
}
}  // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state,
                                                             std::uint64_t id)
    : _state(std::move(state)), _id(id)
{
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
{
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept
{
    if (this != &other)
    {
        // The old callback must go first; once its id is overwritten, nothing could unregister it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationTokenRegistration::~CancellationTokenRegistration()
{
    Dispose();
}

void CancellationTokenRegistration::Dispose()
{
    // If the state is gone, its callbacks went with it and only the handle needs resetting.
    if (auto state = _state.lock()) state->Unregister(_id);
    _state.reset();
    _id = 0;
}
}  // namespace Tasks

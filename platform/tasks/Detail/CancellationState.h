#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Tasks::Detail
{
/// Shared by a cancellation source, its tokens and their registrations. Main thread only.
struct CancellationState
{
    struct Callback
    {
        std::uint64_t id;
        std::function<void()> invoke;  // empty once unregistered during a Cancel in progress
    };

    bool canceled = false;
    bool disposed = false;
    bool cancelling = false;  // callbacks are being run; unregistering only blanks entries
    std::uint64_t nextId = 1;
    std::vector<Callback> callbacks;

    void Unregister(std::uint64_t id);
};
}  // namespace Tasks::Detail

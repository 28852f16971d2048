#pragma once

#include <cstdint>
#include <memory>

namespace Tasks
{
namespace Detail
{
struct CancellationState;
}

/// A callback registered on a cancellation token. Destroying (or disposing) it unregisters the callback;
/// an empty registration does nothing.
class CancellationTokenRegistration
{
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration();

    /// Unregisters the callback now; later calls do nothing.
    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};
}  // namespace Tasks

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Common::Timer::Data
{
/// Names one timer of a TimerHandler. Ids are handed out 0, 1, 2, ... and never reused.
class TimerId
{
public:
    constexpr TimerId() noexcept = default;
    constexpr explicit TimerId(std::int32_t id) noexcept : _id(id) {}

    constexpr std::int32_t Value() const noexcept { return _id; }

    friend constexpr bool operator==(TimerId a, TimerId b) noexcept { return a._id == b._id; }

private:
    std::int32_t _id = 0;
};
}  // namespace Common::Timer::Data

template <>
struct std::hash<Common::Timer::Data::TimerId>
{
    std::size_t operator()(Common::Timer::Data::TimerId id) const noexcept
    {
        return static_cast<std::size_t>(id.Value());
    }
};

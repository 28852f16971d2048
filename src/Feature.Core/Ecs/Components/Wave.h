#pragma once

#include <cstdint>

namespace Feature::Core
{
/// The wave in progress; at most one.
struct Wave
{
    static constexpr const char* Name = "Wave";

    int32_t Number;
    int32_t GroupNumber;  ///< index of the next group to spawn
    float Elapsed;        ///< seconds since the wave started or since its last group spawned
};
}  // namespace Feature::Core

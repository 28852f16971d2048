#pragma once

#include <cstdint>

namespace Feature::Core
{
/// The wave counter of the whole game; one entity, never destroyed.
struct Director
{
    static constexpr const char* Name = "Director";

    int32_t WaveNumber;  ///< counted from 0; -1 before the first wave
};
}  // namespace Feature::Core

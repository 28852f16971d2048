#pragma once

#include <cstdint>

namespace Feature::Core
{
struct EcsWorldConstants
{
    /// Entity index that names no entity: stored in index fields that point nowhere and returned by
    /// first-entity look-ups of an empty filter.
    static constexpr int32_t InvalidIndex = -1;
};
}  // namespace Feature::Core

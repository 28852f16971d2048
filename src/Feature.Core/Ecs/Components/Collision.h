#pragma once

#include <cstdint>

namespace Feature::Core
{
/// A contact found in a physics step. Not marked for destruction; deleted at the start of the next physics
/// step or together with either side.
struct Collision
{
    static constexpr const char* Name = "Collision";

    int32_t EntityAIndex;  ///< the projectile
    int32_t EntityBIndex;  ///< the unit it touched, or -1
};
}  // namespace Feature::Core

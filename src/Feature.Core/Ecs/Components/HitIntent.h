#pragma once

#include <cstdint>

namespace Feature::Core
{
/// One hit on a unit.
struct HitIntent
{
    static constexpr const char* Name = "HitIntent";

    int32_t TargetIndex;
    int32_t Damage;  ///< before the target's defence
};
}  // namespace Feature::Core

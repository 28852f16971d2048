#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to launch one projectile.
struct ProjectileLaunchIntent
{
    static constexpr const char* Name = "ProjectileLaunchIntent";

    int32_t WeaponIndex;
    int32_t TargetIndex;
};
}  // namespace Feature::Core

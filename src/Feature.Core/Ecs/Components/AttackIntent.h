#pragma once

#include <cstdint>

namespace Feature::Core
{
/// One attack of a weapon.
struct AttackIntent
{
    static constexpr const char* Name = "AttackIntent";

    int32_t WeaponIndex;  ///< entity holding the Weapon
    int32_t TargetIndex;  ///< unit attacked
};
}  // namespace Feature::Core

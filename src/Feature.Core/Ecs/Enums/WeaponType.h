#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Kinds of weapon; the last two are wielded by enemies.
enum class WeaponType : int32_t
{
    Sword = 0,
    Axe = 1,
    Bomb = 2,
    Crossbow = 3,
    EnemyMelee = 4,
    EnemyRange = 5,
};
}  // namespace Feature::Core

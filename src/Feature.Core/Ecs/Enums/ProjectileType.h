#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Kinds of projectile; Pea is the only one fired by enemies.
enum class ProjectileType : int32_t
{
    Sword = 0,
    Axe = 1,
    Bomb = 2,
    Arrow = 3,
    Pea = 4,
};
}  // namespace Feature::Core

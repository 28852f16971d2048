#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Kinds of enemy; Count is the number of kinds and is never given to an enemy.
enum class EnemyType : int32_t
{
    Boss = 0,
    Normal = 1,
    Range = 2,
    Elite = 3,
    Count = 4,
};
}  // namespace Feature::Core

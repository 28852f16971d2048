#pragma once

#include <cstdint>

namespace Feature::Core
{
/// One-shot visual effects; the order matches the effect templates of the gameplay context.
enum class EffectType : int32_t
{
    HeroDeath = 0,
    EnemyDeath = 1,
    Merge = 2,
    DustPoof = 3,
    Explosion = 4,
};
}  // namespace Feature::Core

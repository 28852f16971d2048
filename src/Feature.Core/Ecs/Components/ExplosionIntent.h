#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// One explosion.
struct ExplosionIntent
{
    static constexpr const char* Name = "ExplosionIntent";

    Vector2 Position;  ///< world units
    float Radius;      ///< world units
    int32_t Damage;
};
}  // namespace Feature::Core

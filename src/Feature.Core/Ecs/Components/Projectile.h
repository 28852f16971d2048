#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/ProjectileType.h"
#include "ecs/EntityGeneration.h"

namespace Feature::Core
{
/// A projectile in flight.
struct Projectile
{
    static constexpr const char* Name = "Projectile";

    ProjectileType Type;
    int32_t WeaponIndex;     ///< entity of the launching weapon
    Vector2 StartPosition;   ///< world units
    Vector2 TargetPosition;  ///< aim point of a parabolic flight, world units
    float Velocity;          ///< signed horizontal speed, world units per second
    int32_t Damage;
    float ExplosionRadius;  ///< world units
    /// The life of WeaponIndex's entity at the launch: checked in Debug builds, nothing in Release ones.
    [[no_unique_address]] Ecs::EntityGeneration WeaponGeneration;
};
}  // namespace Feature::Core

#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "ecs/EntityGeneration.h"

namespace Feature::Core
{
/// A weapon. An enemy's weapon sits on the enemy entity itself; a hero's weapon is an entity of its own.
struct Weapon
{
    static constexpr const char* Name = "Weapon";

    int32_t OwnerIndex;  ///< unit that wields it
    int32_t ItemIndex;   ///< backpack item it comes from; -1 for an enemy weapon
    WeaponType Type;
    int32_t Level;     ///< from 1 for item weapons; 0 for enemy weapons
    float AttackRate;  ///< seconds between attacks
    float Delay;       ///< seconds until the next attack
    int32_t Damage;
    float ExplosionRadius;  ///< world units
    float Velocity;         ///< projectile speed, world units per second
    /// The life of OwnerIndex's entity when it was set: checked in Debug builds, nothing in Release ones.
    [[no_unique_address]] Ecs::EntityGeneration OwnerGeneration;
};
}  // namespace Feature::Core

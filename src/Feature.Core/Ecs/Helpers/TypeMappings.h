#pragma once

#include "Feature.Core/Ecs/Enums/EnemyType.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
#include "Feature.Core/Ecs/Enums/ProjectileType.h"
#include "Feature.Core/Ecs/Enums/WeaponType.h"

namespace Feature::Core
{
/// The fixed conversions between the kinds of items, enemies, weapons and projectiles. An input outside a
/// mapping is a programming error and throws std::out_of_range; nothing falls back to a default.
class TypeMappings
{
public:
    /// Weapon items only: Bomb, Sword, Axe and Crossbow.
    static WeaponType ItemTypeToWeaponType(ItemType itemType);
    /// Boss, Normal and Elite fight in melee; Range shoots.
    static WeaponType EnemyTypeToWeaponType(EnemyType enemyType);
    /// Every weapon but EnemyMelee, which hits directly.
    static ProjectileType WeaponTypeToProjectileType(WeaponType weaponType);
};
}  // namespace Feature::Core

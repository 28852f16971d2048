/*
 * Translates item and enemy kinds into weapons, and weapons into projectiles, through one switch
 * per conversion. The conversions chain: a Crossbow item gives the Crossbow weapon, which gives
 * the Arrow projectile. An input that no case handles ends in a shared helper that throws.
 */
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Feature::Core
{
namespace
{
// Being noreturn, it lets each conversion end with this call and no return value. A Shield passed
// as an item reads "itemType: ItemType 2 is not a weapon item".
template <class E>
[[noreturn]] void Unmapped(const char* argument, const char* typeName, E value, const char* what)
{
    throw std::out_of_range(fmt::format("{}: {} {} {}", argument, typeName, static_cast<int>(value), what));
}
}  // namespace

WeaponType TypeMappings::ItemTypeToWeaponType(ItemType itemType)
{
    // The kinds are matched by name because their numbers differ: Bomb is 1 as an item but 2 as a
    // weapon.
    switch (itemType)
    {
        case ItemType::Bomb:
            return WeaponType::Bomb;
        case ItemType::Sword:
            return WeaponType::Sword;
        case ItemType::Axe:
            return WeaponType::Axe;
        case ItemType::Crossbow:
            return WeaponType::Crossbow;
        default:
            break;
    }
    Unmapped("itemType", "ItemType", itemType, "is not a weapon item");
}

WeaponType TypeMappings::EnemyTypeToWeaponType(EnemyType enemyType)
{
    switch (enemyType)
    {
        case EnemyType::Boss:
        case EnemyType::Normal:
        case EnemyType::Elite:
            return WeaponType::EnemyMelee;
        case EnemyType::Range:
            return WeaponType::EnemyRange;
        default:
            break;
    }
    Unmapped("enemyType", "EnemyType", enemyType, "is not an enemy kind");
}

ProjectileType TypeMappings::WeaponTypeToProjectileType(WeaponType weaponType)
{
    switch (weaponType)
    {
        case WeaponType::Sword:
            return ProjectileType::Sword;
        case WeaponType::Axe:
            return ProjectileType::Axe;
        case WeaponType::Bomb:
            return ProjectileType::Bomb;
        case WeaponType::Crossbow:
            return ProjectileType::Arrow;
        case WeaponType::EnemyRange:
            return ProjectileType::Pea;
        // EnemyMelee ends here. A plain cast would turn its 4 into Pea, the projectile that
        // belongs to EnemyRange.
        default:
            break;
    }
    Unmapped("weaponType", "WeaponType", weaponType, "has no projectile");
}
}  // namespace Feature::Core

/*
 * Fixes the lookup tables that lead from items and enemies to weapons, from weapons to
 * projectiles, and from projectiles to their behaviour. The first two tests split the mappings in
 * two: kinds with a counterpart must give exactly that one, and the rest must throw instead of
 * returning a default. The last test walks a table with one row per projectile type and asks
 * ProjectileHelper about it.
 */
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Feature.Core/Ecs/Helpers/ProjectileHelper.h"

namespace Feature::Core
{
namespace
{
TEST(TypeMappingsTest, MapsEveryKindThatHasACounterpart)
{
    EXPECT_EQ(TypeMappings::ItemTypeToWeaponType(ItemType::Bomb), WeaponType::Bomb);
    EXPECT_EQ(TypeMappings::ItemTypeToWeaponType(ItemType::Sword), WeaponType::Sword);
    EXPECT_EQ(TypeMappings::ItemTypeToWeaponType(ItemType::Axe), WeaponType::Axe);
    EXPECT_EQ(TypeMappings::ItemTypeToWeaponType(ItemType::Crossbow), WeaponType::Crossbow);

    // Three enemy kinds share one weapon, so this mapping cannot be reversed to find the enemy
    // kind.
    EXPECT_EQ(TypeMappings::EnemyTypeToWeaponType(EnemyType::Boss), WeaponType::EnemyMelee);
    EXPECT_EQ(TypeMappings::EnemyTypeToWeaponType(EnemyType::Normal), WeaponType::EnemyMelee);
    EXPECT_EQ(TypeMappings::EnemyTypeToWeaponType(EnemyType::Elite), WeaponType::EnemyMelee);
    EXPECT_EQ(TypeMappings::EnemyTypeToWeaponType(EnemyType::Range), WeaponType::EnemyRange);

    EXPECT_EQ(TypeMappings::WeaponTypeToProjectileType(WeaponType::Sword), ProjectileType::Sword);
    EXPECT_EQ(TypeMappings::WeaponTypeToProjectileType(WeaponType::Axe), ProjectileType::Axe);
    EXPECT_EQ(TypeMappings::WeaponTypeToProjectileType(WeaponType::Bomb), ProjectileType::Bomb);
    EXPECT_EQ(TypeMappings::WeaponTypeToProjectileType(WeaponType::Crossbow), ProjectileType::Arrow);
    EXPECT_EQ(TypeMappings::WeaponTypeToProjectileType(WeaponType::EnemyRange), ProjectileType::Pea);
}

TEST(TypeMappingsTest, KindsWithoutCounterpartThrowOutOfRange)
{
    // The casts pass raw numbers, so the lookup has to refuse unknown values as well as the named
    // kinds that have no weapon.
    for (const ItemType type : {ItemType::Shield, ItemType::RuneAttack, ItemType::RuneDefense,
                                ItemType::Nothing, static_cast<ItemType>(8)})
    {
        EXPECT_THROW(TypeMappings::ItemTypeToWeaponType(type), std::out_of_range) << static_cast<int>(type);
    }
    // Both ends are covered: a lookup by index would need a lower bound check to refuse -1.
    for (const EnemyType type : {EnemyType::Count, static_cast<EnemyType>(-1)})
    {
        EXPECT_THROW(TypeMappings::EnemyTypeToWeaponType(type), std::out_of_range) << static_cast<int>(type);
    }
    // EnemyMelee is a valid weapon that simply launches nothing, so callers must not ask for its
    // projectile.
    for (const WeaponType type : {WeaponType::EnemyMelee, static_cast<WeaponType>(6)})
    {
        EXPECT_THROW(TypeMappings::WeaponTypeToProjectileType(type), std::out_of_range)
            << static_cast<int>(type);
    }
}

TEST(ProjectileHelperTest, PredicatesPerProjectileType)
{
    struct Row
    {
        ProjectileType type;
        // The rows below are filled by position, so the order of these flags matters: two swapped
        // bools would still compile.
        bool followsMovement, explosive, spinning, destructible, parabolic, enemy;
        float rotation;
    };
    const Row rows[] = {
        {ProjectileType::Sword, true, false, false, true, false, false, 90.0f},
        {ProjectileType::Axe, false, false, true, false, false, false, 0.0f},
        {ProjectileType::Bomb, false, true, true, true, true, false, 0.0f},
        {ProjectileType::Arrow, true, false, false, true, true, false, 0.0f},
        {ProjectileType::Pea, false, false, false, true, false, true, 0.0f},
    };
    for (const Row& r : rows)
    {
        // Adds the projectile's number to a failure message, since the checks below are the same
        // for each row.
        SCOPED_TRACE(static_cast<int>(r.type));
        EXPECT_EQ(ProjectileHelper::IsRotationFollowMovement(r.type), r.followsMovement);
        EXPECT_EQ(ProjectileHelper::IsExplosive(r.type), r.explosive);
        EXPECT_EQ(ProjectileHelper::IsSpinning(r.type), r.spinning);
        EXPECT_EQ(ProjectileHelper::IsDestructible(r.type), r.destructible);
        EXPECT_EQ(ProjectileHelper::HasParabolicMovement(r.type), r.parabolic);
        EXPECT_EQ(ProjectileHelper::IsEnemy(r.type), r.enemy);
        EXPECT_EQ(ProjectileHelper::DefaultRotation(r.type), r.rotation);
    }
}
}  // namespace
}  // namespace Feature::Core

/*
 * Checks how an attack intent turns into either a projectile launch or an immediate hit, depending
 * on the weapon's type. Attack() gives a fresh weapon to the shared owner and queues an intent
 * against the shared target; nothing is resolved until RunFrame(). The tests then read the
 * resulting intents, which are marked for destruction in the frame that makes them, so they have
 * to be inspected before the next frame runs.
 */
#include "Feature.Core/Ecs/Systems/Logic/AttackSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class AttackSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<AttackSystem>();
        Init();
        _owner = NewEntity();
        _target = NewEntity();
    }

    int Attack(WeaponType type, int damage = 10)
    {
        const int weapon = NewEntity();
        Weapon& w = Add<Weapon>(weapon);
        w.OwnerIndex = _owner;
        w.Type = type;
        w.Damage = damage;
        MakeIntent(AttackIntent{weapon, _target});
        return weapon;
    }

    int _owner = -1;
    int _target = -1;
};

TEST_F(AttackSystemTest, EveryWeaponButMeleeAsksForAProjectile)
{
    for (const WeaponType type :
         {WeaponType::Sword, WeaponType::Axe, WeaponType::Bomb, WeaponType::Crossbow, WeaponType::EnemyRange})
    {
        SCOPED_TRACE(static_cast<int>(type));
        const int weapon = Attack(type);
        RunFrame();
        const int launch = Single<ProjectileLaunchIntent>();
        EXPECT_EQ(Get<ProjectileLaunchIntent>(launch).WeaponIndex, weapon);
        EXPECT_EQ(Get<ProjectileLaunchIntent>(launch).TargetIndex, _target);
        EXPECT_TRUE(IsMarked(launch));
        EXPECT_EQ(Count<HitIntent>(), 0);
        RunFrame();  // the intents are gone
    }
}

// A melee hit carries the weapon's damage scaled by the Attack modifiers recorded for its owner only, rounded
// halves to even; modifiers for every enemy were already applied to the damage at spawn.
TEST_F(AttackSystemTest, AMeleeAttackHitsAtOnceWithTheOwnersAttackModifiers)
{
    AddModifier(ModifierType::Attack, UnitType::Enemy, _owner, 30);
    AddModifier(ModifierType::Attack, UnitType::Enemy, _owner, 20);
    AddModifier(ModifierType::Attack, UnitType::Enemy, -1, 100);
    AddModifier(ModifierType::Defense, UnitType::Enemy, _owner, 100);
    struct Case
    {
        int damage;
        int expected;
    };
    // The owner's two Attack modifiers add up to 50 percent: 5 * 1.5 = 7.5 rounds to 8, and 7 *
    // 1.5 = 10.5 rounds to 10. Rounding halves up would give 11, so the second case tells the two
    // rules apart.
    for (const Case c : {Case{5, 8}, Case{7, 10}, Case{0, 0}})
    {
        SCOPED_TRACE(c.damage);
        Attack(WeaponType::EnemyMelee, c.damage);
        RunFrame();
        const int hit = Single<HitIntent>();
        EXPECT_EQ(Get<HitIntent>(hit).TargetIndex, _target);
        EXPECT_EQ(Get<HitIntent>(hit).Damage, c.expected);
        EXPECT_TRUE(IsMarked(hit));
        EXPECT_EQ(Count<ProjectileLaunchIntent>(), 0);
        // Clears this case's hit, so that the next case does not find it beside its own.
        RunFrame();
    }
}

TEST_F(AttackSystemTest, AWeaponTypeOutsideTheMappingIsRefused)
{
    // Only queues the intent; the type is acted on when the frame runs, so the throw is expected
    // from RunFrame().
    Attack(static_cast<WeaponType>(42));
    EXPECT_THROW(RunFrame(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

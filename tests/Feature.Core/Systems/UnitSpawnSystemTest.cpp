/*
 * Checks how units come into the world: the hero at initialisation or after a reset, enemies from
 * spawn intents. Tests shape the configuration and the hero's modifiers first, then call Start,
 * because the hero takes its stats the moment the system initialises. Enemies are made later, one
 * per intent, during RunFrame, so modifiers added between frames still reach the next enemy.
 * Expected values follow from the configured base, the summed modifiers and rounding of halves to
 * even.
 */
#include "Feature.Core/Ecs/Systems/Logic/UnitSpawnSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class UnitSpawnSystemTest : public Testing::SystemFixture
{
protected:
    // Config() edits and hero modifiers must come before this call, since Init already creates the
    // hero from them.
    void Start()
    {
        AddSystem<UnitSpawnSystem>();
        Init();
    }

    // The intent is consumed within the one frame run here, so the newest Enemy afterwards is the
    // one just asked for. Earlier enemies may still exist, which is why this takes the last and
    // not a single one.
    int SpawnOne(EnemyType type)
    {
        MakeIntent(EnemySpawnIntent{type});
        RunFrame();
        return Last<Enemy>();
    }
};

TEST_F(UnitSpawnSystemTest, InitSpawnsTheHeroFromTheConfiguration)
{
    Start();

    const int hero = Single<Hero>();
    EXPECT_EQ(Get<Transform>(hero).Position, Vector2(-2.0f, 4.0f));
    // Transform and Movable each hold a position of their own, and both must start at the same
    // place.
    EXPECT_EQ(Get<Movable>(hero).Position, Vector2(-2.0f, 4.0f));
    EXPECT_EQ(Get<Movable>(hero).Velocity, Vector2::zero());
    const Unit& unit = Get<Unit>(hero);
    EXPECT_EQ(unit.Type, UnitType::Hero);
    EXPECT_EQ(unit.State, UnitState::ReadyToAttack);
    EXPECT_EQ(unit.Hp, 100);
    EXPECT_EQ(unit.MaxHp, 100);
    EXPECT_FLOAT_EQ(unit.Range, 1.0f);
    EXPECT_FLOAT_EQ(unit.Velocity, 0.5f);
    // The hero entity carries no weapon itself, unlike an enemy, whose Weapon sits on the enemy's
    // own entity.
    EXPECT_FALSE(Has<Weapon>(hero));
}

struct HeroHpCase
{
    int baseHp;
    int modifierTotal;  ///< hundredths
    int expected;
};

class UnitSpawnHeroHpTest : public UnitSpawnSystemTest, public testing::WithParamInterface<HeroHpCase>
{
};

// Hit points are (1 + total) x base in single precision, halves to even. Modifiers of other stats or of the
// enemies must not count; a hero modifier counts whatever unit it is recorded for.
TEST_P(UnitSpawnHeroHpTest, HeroHitPointsAreScaledByHeroHpModifiers)
{
    const HeroHpCase c = GetParam();
    Config()["hero"] = {{"hp", c.baseHp}};
    // The total is split over two records, so a pass also proves that modifiers are summed: for 25
    // these are 20 and 5. The two 90s after them would change the result visibly if they were
    // counted.
    AddModifier(ModifierType::Hp, UnitType::Hero, -1, c.modifierTotal - 5);
    AddModifier(ModifierType::Hp, UnitType::Hero, 7, 5);
    AddModifier(ModifierType::Hp, UnitType::Enemy, -1, 90);
    AddModifier(ModifierType::Attack, UnitType::Hero, -1, 90);
    Start();

    const Unit& unit = Get<Unit>(Single<Hero>());
    EXPECT_EQ(unit.Hp, c.expected);
    EXPECT_EQ(unit.MaxHp, c.expected);
}

// 10 x 1.25 = 12.5 goes down to 12 and 10 x 1.35 = 13.5 goes up to 14. Only halves to even gives
// both: rounding halves up would yield 13 for the first, truncation 13 for the second. A negative
// total lowers the base, 10 x 0.5 = 5, and a total of 0 leaves it as it is.
INSTANTIATE_TEST_SUITE_P(Rounding, UnitSpawnHeroHpTest,
                         testing::Values(HeroHpCase{10, 25, 12}, HeroHpCase{10, 35, 14},
                                         HeroHpCase{10, -50, 5}, HeroHpCase{100, 0, 100}));

TEST_F(UnitSpawnSystemTest, EachIntentSpawnsAWalkReadyEnemyInTheSpawnArea)
{
    Start();
    // All twenty intents wait for the same frame, so one run has to serve every one of them and
    // not just the first.
    for (int i = 0; i < 20; ++i)
    {
        MakeIntent(EnemySpawnIntent{EnemyType::Normal});
    }
    RunFrame();

    const auto enemies = Entities<Enemy>();
    ASSERT_EQ(enemies.size(), 20u);
    std::set<std::pair<float, float>> positions;
    for (const int enemy : enemies)
    {
        const Vector2 position = Get<Transform>(enemy).Position;
        // The area is a square around (2, 4) reaching 0.5 to each side. The offset is drawn at
        // random, so only the bounds can be checked.
        EXPECT_GE(position.x, 1.5f);
        EXPECT_LE(position.x, 2.5f);
        EXPECT_GE(position.y, 3.5f);
        EXPECT_LE(position.y, 4.5f);
        EXPECT_EQ(Get<Movable>(enemy).Position, position);
        EXPECT_EQ(Get<Movable>(enemy).Velocity, Vector2::zero());
        // The set drops duplicates, so its size equals the number of enemies only if no two share
        // a position.
        positions.insert({position.x, position.y});

        EXPECT_EQ(Get<Enemy>(enemy).Type, EnemyType::Normal);
        const Unit& unit = Get<Unit>(enemy);
        EXPECT_EQ(unit.Type, UnitType::Enemy);
        EXPECT_EQ(unit.State, UnitState::None);
        EXPECT_EQ(unit.Hp, 100);
        EXPECT_EQ(unit.MaxHp, 100);

        const Weapon& weapon = Get<Weapon>(enemy);
        // The weapon is a component of the enemy entity, so owner and weapon have the same index.
        EXPECT_EQ(weapon.OwnerIndex, enemy);
        // This weapon comes from a spawn intent and not from an item, hence -1 in place of an
        // item's entity.
        EXPECT_EQ(weapon.ItemIndex, -1);
        EXPECT_EQ(weapon.Type, WeaponType::EnemyMelee);
        EXPECT_EQ(weapon.Level, 0);
        EXPECT_EQ(weapon.Delay, 0.0f);
        EXPECT_EQ(weapon.ExplosionRadius, 0.0f);
        EXPECT_EQ(weapon.Damage, 10);
        EXPECT_FLOAT_EQ(weapon.AttackRate, 5.0f);
        EXPECT_FLOAT_EQ(weapon.Velocity, 3.0f);
    }
    EXPECT_EQ(positions.size(), enemies.size()) << "every enemy draws its own offset";
}

TEST_F(UnitSpawnSystemTest, EachKindTakesItsOwnRecordAndWeaponType)
{
    // The weapon's velocity is fixed at 4 and differs from every unit velocity below, so mixing up
    // the two fields would show.
    const auto kind = [](int hp, float range, float velocity, int damage, float attackRate)
    {
        return nlohmann::json{
            {"hp", hp},
            {"range", range},
            {"velocity", velocity},
            {"weapon", {{"damage", damage}, {"attackRate", attackRate}, {"velocity", 4.0f}}}};
    };
    // Within each column the four kinds have different values, so a kind that read another's
    // record would fail on every stat.
    Config()["enemyBoss"] = kind(400, 1.5f, 0.25f, 40, 3.0f);
    Config()["enemyNormal"] = kind(50, 1.0f, 0.5f, 5, 2.0f);
    Config()["enemyRange"] = kind(30, 3.0f, 0.75f, 7, 4.0f);
    Config()["enemyElite"] = kind(200, 1.25f, 0.6f, 20, 2.5f);
    Start();

    struct Case
    {
        EnemyType type;
        WeaponType weapon;
        int hp;
        float range;
        float velocity;
        int damage;
        float attackRate;
    };
    for (const Case c : {Case{EnemyType::Boss, WeaponType::EnemyMelee, 400, 1.5f, 0.25f, 40, 3.0f},
                         Case{EnemyType::Normal, WeaponType::EnemyMelee, 50, 1.0f, 0.5f, 5, 2.0f},
                         Case{EnemyType::Range, WeaponType::EnemyRange, 30, 3.0f, 0.75f, 7, 4.0f},
                         Case{EnemyType::Elite, WeaponType::EnemyMelee, 200, 1.25f, 0.6f, 20, 2.5f}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int enemy = SpawnOne(c.type);
        // Stops here when nothing was spawned, because the lookups below need a real entity.
        ASSERT_NE(enemy, -1);
        EXPECT_EQ(Get<Enemy>(enemy).Type, c.type);
        EXPECT_EQ(Get<Unit>(enemy).Hp, c.hp);
        EXPECT_FLOAT_EQ(Get<Unit>(enemy).Range, c.range);
        EXPECT_FLOAT_EQ(Get<Unit>(enemy).Velocity, c.velocity);
        EXPECT_EQ(Get<Weapon>(enemy).Type, c.weapon);
        EXPECT_EQ(Get<Weapon>(enemy).Damage, c.damage);
        EXPECT_FLOAT_EQ(Get<Weapon>(enemy).AttackRate, c.attackRate);
        EXPECT_FLOAT_EQ(Get<Weapon>(enemy).Velocity, 4.0f);
    }
}

TEST_F(UnitSpawnSystemTest, EnemyStatsAreScaledOnceAtSpawn)
{
    Start();
    AddModifier(ModifierType::Hp, UnitType::Enemy, -1, 50);
    AddModifier(ModifierType::Attack, UnitType::Enemy, -1, 25);
    // A hero modifier must leave enemies alone; if it counted, the first enemy would have 450 hit
    // points instead of 150.
    AddModifier(ModifierType::Hp, UnitType::Hero, -1, 300);
    const int first = SpawnOne(EnemyType::Normal);
    EXPECT_EQ(Get<Unit>(first).Hp, 150);
    EXPECT_EQ(Get<Unit>(first).MaxHp, 150);
    EXPECT_EQ(Get<Weapon>(first).Damage, 12) << "12.5 rounds to the even neighbour";

    // Later modifiers change later enemies only.
    AddModifier(ModifierType::Hp, UnitType::Enemy, -1, 50);
    // The two enemy modifiers now add up to 100, so this one gets 100 x 2 = 200, while the first
    // keeps the 150 it was given.
    const int second = SpawnOne(EnemyType::Normal);
    EXPECT_EQ(Get<Unit>(second).Hp, 200);
    EXPECT_EQ(Get<Unit>(first).Hp, 150);
}

TEST_F(UnitSpawnSystemTest, ResetMarksEveryEnemyAndSpawnsANewHeroInTheSameFrame)
{
    Start();
    World().DelEntity(Single<Hero>());  // the hero died earlier
    MakeIntent(EnemySpawnIntent{EnemyType::Normal});
    MakeIntent(EnemySpawnIntent{EnemyType::Range});
    RunFrame();
    // The entities are collected before the reset so that the same ones can be examined after it.
    const auto enemies = Entities<Enemy>();
    ASSERT_EQ(enemies.size(), 2u);

    MakeIntent(GameResetEvent{});
    RunFrame();

    for (const int enemy : enemies)
    {
        // A reset only marks enemies; they still exist at the end of that frame and are gone after
        // the next one.
        EXPECT_TRUE(IsMarked(enemy));
    }
    const int hero = Single<Hero>();
    EXPECT_EQ(Get<Unit>(hero).Hp, 100);
    EXPECT_FALSE(IsMarked(hero));

    RunFrame();
    EXPECT_EQ(Count<Enemy>(), 0);
    EXPECT_EQ(Count<Hero>(), 1);
}

TEST_F(UnitSpawnSystemTest, AnEnemyTypeOutsideTheKindsIsRefused)
{
    Start();
    MakeIntent(EnemySpawnIntent{EnemyType::Count});
    EXPECT_THROW(RunFrame(), std::out_of_range);
    // An Enemy component added before the kind was refused would still be counted here.
    EXPECT_EQ(Count<Enemy>(), 0) << "nothing half-made is left behind";
}
}  // namespace
}  // namespace Feature::Core

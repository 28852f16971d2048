/*
 * Checks how hero weapons choose targets and time their attacks, first with the attack system
 * alone and then in a chain of systems from backpack item to flying projectile. In the isolated
 * tests the fixture places a hero, each test adds weapons and enemies, and the result is read from
 * the attack intents left at the end of a frame and from each weapon's remaining delay. An attack
 * refills that delay, so tests that want another shot in the next frame set it back to 0.
 */
#include "Feature.Core/Ecs/Systems/Logic/HeroAttackSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Systems/Logic/AttackSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ProjectileSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitSpawnSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitStateSwitchSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/WeaponSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
// A quarter second is longer than the largest jitter (0.05) and the longest first-attack delay
// (0.1), so one frame is enough to use up either.
constexpr float Dt = 0.25f;

class HeroAttackSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<HeroAttackSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
        Add(_hero, Transform{{-2.0f, 4.0f}, 0.0f});
        Add(_hero, Unit{UnitType::Hero, 100, 100, 0.0f, 1.0f, UnitState::ReadyToAttack});
    }

    // The default delay of 0 makes the weapon ready in the very next frame. After an attack,
    // AttackRate is the base of the new delay, so a larger value means slower fire.
    int MakeWeapon(WeaponType type, float attackRate = 1.0f, float delay = 0.0f)
    {
        const int weapon = NewEntity();
        Weapon& w = Add<Weapon>(weapon);
        w.OwnerIndex = _hero;
        w.Type = type;
        w.Level = 1;
        w.AttackRate = attackRate;
        w.Delay = delay;
        return weapon;
    }
    // An Enemy tag and a Transform are enough to be a target here; the flow test below needs a
    // Unit and a Movable as well.
    int MakeEnemy(Vector2 position)
    {
        const int enemy = NewEntity();
        Add<Enemy>(enemy);
        Add(enemy, Transform{position, 0.0f});
        return enemy;
    }
    /// The target of this frame's attack of `weapon`, or -1 when it did not attack.
    int TargetOf(int weapon)
    {
        // Intents made during a frame are still present, already marked, when RunFrame returns and
        // are gone after the next one. What is found here therefore belongs to the latest frame.
        for (const int intent : Entities<AttackIntent>())
        {
            if (Get<AttackIntent>(intent).WeaponIndex == weapon)
            {
                EXPECT_TRUE(IsMarked(intent));
                return Get<AttackIntent>(intent).TargetIndex;
            }
        }
        return -1;
    }

    int _hero = -1;
};

// Reach 1 from (-2, 4): the nearest enemy within it, exactly 1 counting; of equally near enemies the one
// met first in the enemy filter.
TEST_F(HeroAttackSystemTest, SwordsAndAxesTakeTheClosestEnemyWithinReach)
{
    // Distances from the hero at (-2, 4): `far` is 2 away and out of reach, `edge` is exactly 1
    // away.
    const int far = MakeEnemy({0.0f, 4.0f});
    const int edge = MakeEnemy({-1.0f, 4.0f});
    const int sword = MakeWeapon(WeaponType::Sword);
    const int axe = MakeWeapon(WeaponType::Axe);
    RunFrame(Dt);
    EXPECT_EQ(TargetOf(sword), edge);
    EXPECT_EQ(TargetOf(axe), edge);

    // The two tied enemies are both 0.5 away and `nearer` is 0.4 away, so all three beat `edge`.
    // The creation order matters, because the tie is settled by position in the filter.
    const int tieFirst = MakeEnemy({-2.0f, 4.5f});
    const int nearer = MakeEnemy({-2.0f, 3.6f});
    const int tieSecond = MakeEnemy({-2.5f, 4.0f});
    // The attack of the previous frame left a delay of about 1, which would keep the sword silent
    // in this one.
    Get<Weapon>(sword).Delay = 0.0f;
    RunFrame(Dt);
    EXPECT_EQ(TargetOf(sword), nearer);

    World().DelEntity(nearer);
    Get<Weapon>(sword).Delay = 0.0f;
    RunFrame(Dt);
    EXPECT_EQ(TargetOf(sword), tieFirst) << "a tie goes to the enemy earlier in the filter";
    (void)far;
    (void)tieSecond;
}

TEST_F(HeroAttackSystemTest, WithoutAnEnemyInReachSwordsWaitWhileBombsAndCrossbowsFire)
{
    const int far = MakeEnemy({2.0f, 4.0f});
    // The delay of 0.3 is longer than one frame, so a wrongly running countdown would show up as
    // 0.05 instead of an early attack.
    const int sword = MakeWeapon(WeaponType::Sword, 1.0f, 0.3f);
    const int bomb = MakeWeapon(WeaponType::Bomb);
    const int crossbow = MakeWeapon(WeaponType::Crossbow);
    const int enemyWeapon = MakeWeapon(WeaponType::EnemyMelee);  // not a hero weapon type: never fires here

    RunFrame(Dt);
    EXPECT_EQ(TargetOf(sword), -1);
    EXPECT_FLOAT_EQ(Get<Weapon>(sword).Delay, 0.3f) << "no target, no countdown";
    EXPECT_EQ(TargetOf(bomb), far);
    EXPECT_EQ(TargetOf(crossbow), far);
    EXPECT_EQ(TargetOf(enemyWeapon), -1);
    // An attack would have refilled the delay from the rate of 1, so a plain 0 shows that the
    // weapon was left alone.
    EXPECT_EQ(Get<Weapon>(enemyWeapon).Delay, 0.0f);
}

TEST_F(HeroAttackSystemTest, BombsAndCrossbowsSpreadTheirShotsOverEveryEnemy)
{
    std::vector<int> enemies;
    for (int i = 0; i < 4; ++i)
    {
        enemies.push_back(MakeEnemy({1.0f + static_cast<float>(i), 4.0f}));
    }
    // With a rate of 0 the delay after a shot is just the jitter, at most 0.05, so the crossbow
    // fires nearly as often as frames allow.
    const int crossbow = MakeWeapon(WeaponType::Crossbow, 0.0f);
    std::map<int, int> shots;
    for (int frame = 0; frame < 400; ++frame)
    {
        RunFrame(Dt);
        const int target = TargetOf(crossbow);
        if (target != -1)
        {
            ++shots[target];
        }
    }
    ASSERT_EQ(shots.size(), enemies.size()) << "every enemy is drawn at some point";
    for (const int enemy : enemies)
    {
        // Even at one shot every two frames, 400 frames give 200 shots, about 50 per enemy. The
        // bound of 20 leaves wide room for chance.
        EXPECT_GT(shots[enemy], 20);
    }
}

// Each hero attack waits the attack rate plus a jitter in [-0.05, 0.05]; the delay then runs down by the
// frame's delta.
TEST_F(HeroAttackSystemTest, HeroAttackPeriodsCarryAJitter)
{
    MakeEnemy({-1.5f, 4.0f});
    const int sword = MakeWeapon(WeaponType::Sword, 1.0f);
    std::set<float> delays;
    for (int frame = 0; frame < 300; ++frame)
    {
        RunFrame(Dt);
        if (TargetOf(sword) != -1)
        {
            // Read in the frame of the attack, before any countdown, so this is the whole new
            // period: 1 plus the jitter.
            const float delay = Get<Weapon>(sword).Delay;
            EXPECT_GE(delay, 0.95f);
            EXPECT_LE(delay, 1.05f);
            delays.insert(delay);
        }
        else
        {
            EXPECT_LT(Get<Weapon>(sword).Delay, 1.05f);
        }
    }
    // A period near 1 spans four to six frames, so 300 frames hold at least about 50 attacks. A
    // constant period would leave a single value in the set.
    EXPECT_GT(delays.size(), 10u);
}

TEST_F(HeroAttackSystemTest, NothingFiresWithoutAHero)
{
    MakeEnemy({-1.5f, 4.0f});
    const int sword = MakeWeapon(WeaponType::Sword);
    const int bomb = MakeWeapon(WeaponType::Bomb);
    // The weapons stay behind with an OwnerIndex that no longer names a living hero, although the
    // enemy is only 0.5 away and both delays are 0.
    World().DelEntity(_hero);
    RunFrames(3, Dt);
    EXPECT_EQ(Count<AttackIntent>(), 0);
    EXPECT_EQ(Get<Weapon>(sword).Delay, 0.0f);
    EXPECT_EQ(Get<Weapon>(bomb).Delay, 0.0f);
}
// Has no shared setup: the test registers the whole chain of systems itself, and the hero comes
// from the spawn system during Init.
class HeroAttackFlowTest : public Testing::SystemFixture
{
};

// The systems in their frame order: a sword entering the backpack becomes a weapon after the attack systems
// have run, counts its first-attack delay down from the next frame and then throws a sword at the enemy in
// reach, while the hero shows the attack for that frame.
TEST_F(HeroAttackFlowTest, ASwordEnteringTheBackpackSoonThrowsAtTheEnemyInReach)
{
    // Systems run in the order they are added. The attack systems come before WeaponSystem, so a
    // weapon made in one frame can attack in the next at the earliest.
    AddSystem<HeroAttackSystem>();
    AddSystem<AttackSystem>();
    AddSystem<UnitSpawnSystem>();
    AddSystem<UnitStateSwitchSystem>();
    AddSystem<WeaponSystem>();
    AddSystem<ProjectileSystem>();
    AddSystem<MoveSystem>();
    Init();
    const int hero = Last<Hero>();
    const int enemy = NewEntity();
    Add<Enemy>(enemy);
    Add(enemy, Transform{{-1.5f, 3.5f}, 0.0f});
    Add(enemy, Movable{{-1.5f, 3.5f}, {}});
    Add(enemy, Unit{UnitType::Enemy, 100, 100, 0.5f, 1.0f, UnitState::ReadyToAttack});
    const int sword = NewEntity();
    Add(sword, Item{ItemType::Sword, 1});
    MakeIntent(ItemSpawnEvent{sword});

    RunFrame(Dt);
    EXPECT_EQ(Count<Weapon>(), 1) << "the new weapon";
    EXPECT_EQ(Count<AttackIntent>(), 0) << "it was made after the attack systems ran";

    int throwFrame = 0;
    // Stops at the first throw, so the hero's state is read in the very frame of the attack.
    // Either frame 2 or frame 3 is accepted.
    for (int frame = 2; frame <= 3 && throwFrame == 0; ++frame)
    {
        RunFrame(Dt);
        if (Count<Projectile>() > 0)
        {
            throwFrame = frame;
            EXPECT_EQ(Get<Unit>(hero).State, UnitState::Attack);
        }
    }
    ASSERT_NE(throwFrame, 0) << "a first-attack delay of at most 0.1 s is spent within one quarter second";
    const int projectile = Single<Projectile>();
    EXPECT_EQ(Get<Projectile>(projectile).Type, ProjectileType::Sword);
    // Parallel to the line from the hero at (-2, 4) to the enemy, at the sword's speed of 3 across.
    EXPECT_FLOAT_EQ(Get<Movable>(projectile).Velocity.x, 3.0f);
    // The enemy lies at (0.5, -0.5) from the hero. Scaling that by 6 brings x to the speed of 3
    // and y to -3.
    EXPECT_FLOAT_EQ(Get<Movable>(projectile).Velocity.y, -3.0f);

    RunFrame(Dt);
    EXPECT_EQ(Get<Unit>(hero).State, UnitState::ReadyToAttack);
    EXPECT_EQ(Count<Projectile>(), 1) << "the next throw waits the sword's attack rate";
}
}  // namespace
}  // namespace Feature::Core

#include "Feature.Core/Ecs/Systems/Logic/EnemyAttackSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Systems/Logic/AttackSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitSpawnSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/UnitStateSwitchSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/WaveSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
constexpr float Dt = 0.25f;

class EnemyAttackSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<EnemyAttackSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
        Add(_hero, Unit{UnitType::Hero, 100, 100, 0.0f, 1.0f, UnitState::ReadyToAttack});
    }

    /// An enemy carrying its weapon on its own entity.
    int MakeEnemy(UnitState state, float attackRate)
    {
        const int enemy = NewEntity();
        Add(enemy, Unit{UnitType::Enemy, 100, 100, 1.0f, 1.0f, state});
        Weapon& weapon = Add<Weapon>(enemy);
        weapon.OwnerIndex = enemy;
        weapon.ItemIndex = -1;
        weapon.Type = WeaponType::EnemyMelee;
        weapon.AttackRate = attackRate;
        return enemy;
    }

    /// The frames (from 1) of the next `frames` in which the weapon attacked.
    std::vector<int> AttackFrames(int weapon, int frames)
    {
        std::vector<int> attacks;
        for (int frame = 1; frame <= frames; ++frame)
        {
            RunFrame(Dt);
            for (const int intent : Entities<AttackIntent>())
            {
                const AttackIntent& attack = Get<AttackIntent>(intent);
                if (attack.WeaponIndex == weapon)
                {
                    EXPECT_EQ(attack.TargetIndex, _hero);
                    EXPECT_TRUE(IsMarked(intent));
                    attacks.push_back(frame);
                }
            }
        }
        return attacks;
    }

    int _hero = -1;
};

// Entity indices are reused: a weapon still naming its owner's index after the owner died and a new unit took
// the index would attack for the new unit. Debug builds stop there.
TEST_F(EnemyAttackSystemTest, AWeaponWhoseOwnerIndexNamesAnotherUnitNowIsCaughtInDebugBuilds)
{
#ifdef NDEBUG
    GTEST_SKIP() << "Release builds keep no generations";
#else
    const int owner = NewEntity();
    Add(owner, Unit{UnitType::Enemy, 100, 100, 1.0f, 1.0f, UnitState::ReadyToAttack});
    const int weapon = NewEntity();
    Weapon& held = Add<Weapon>(weapon);
    held.OwnerIndex = owner;
    held.OwnerGeneration = World().GenerationOf(owner);
    held.ItemIndex = -1;
    held.Type = WeaponType::EnemyMelee;
    held.AttackRate = 1.0f;
    RunFrame(Dt);

    World().DelEntity(owner);
    const int stranger = NewEntity();
    ASSERT_EQ(stranger, owner) << "the freed index is handed out again";
    Add(stranger, Unit{UnitType::Enemy, 100, 100, 1.0f, 1.0f, UnitState::ReadyToAttack});
    EXPECT_THROW(RunFrame(Dt), std::logic_error);
#endif
}

// The delay starts at 0 and is tested before it is reduced: the first attack is immediate and each period is
// the attack rate plus one frame, always the same.
TEST_F(EnemyAttackSystemTest, AStandingEnemyAttacksAtOnceAndThenEveryPeriod)
{
    const int enemy = MakeEnemy(UnitState::ReadyToAttack, 0.5f);
    EXPECT_EQ(AttackFrames(enemy, 10), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_FLOAT_EQ(Get<Weapon>(enemy).Delay, 0.5f) << "no jitter";

    // Attacking (the state of an attack frame) keeps the rhythm going.
    Get<Unit>(enemy).State = UnitState::Attack;
    EXPECT_EQ(AttackFrames(enemy, 3), (std::vector<int>{3}));
}

TEST_F(EnemyAttackSystemTest, WalkingOrIdleEnemiesDoNotCountDown)
{
    const int walking = MakeEnemy(UnitState::Move, 0.5f);
    const int idle = MakeEnemy(UnitState::None, 0.5f);  // a spent delay: it would attack at once if counted
    Get<Weapon>(walking).Delay = 0.3f;
    for (int frame = 0; frame < 4; ++frame)
    {
        RunFrame(Dt);
        EXPECT_EQ(Count<AttackIntent>(), 0);
    }
    EXPECT_FLOAT_EQ(Get<Weapon>(walking).Delay, 0.3f);
    EXPECT_EQ(Get<Weapon>(idle).Delay, 0.0f);
}

TEST_F(EnemyAttackSystemTest, NothingFiresWithoutAHeroAndHeroWeaponsAreLeftAlone)
{
    const int enemy = MakeEnemy(UnitState::ReadyToAttack, 0.5f);
    const int heroWeapon = NewEntity();
    Add<Weapon>(heroWeapon).OwnerIndex = _hero;

    RunFrame(Dt);
    EXPECT_EQ(Count<AttackIntent>(), 1) << "the enemy's attack only";

    World().DelEntity(_hero);
    Get<Weapon>(enemy).Delay = 0.0f;
    RunFrames(3, Dt);
    EXPECT_EQ(Count<AttackIntent>(), 0);
    EXPECT_EQ(Get<Weapon>(enemy).Delay, 0.0f);
}
// The systems in their frame order: a wave's enemy walks in from (2, 4) at 4 units per second, stops when it
// begins a frame 1 from the hero, strikes in the frame after that and shows the attack for that one frame.
class EnemyAttackFlowTest : public Testing::SystemFixture
{
};

TEST_F(EnemyAttackFlowTest, AnEnemyFromAWaveWalksInStopsAndStrikesTheFrameAfter)
{
    Config()["enemyPositionOffset"] = 0.0f;
    Config()["enemyNormal"] = {{"velocity", 4.0f}, {"range", 1.0f}};
    Config()["waves"] = {{{"groups", {{{"amount", 1}, {"type", 1}, {"delay", 0.0f}}}}}};
    AddSystem<WaveSystem>();
    AddSystem<EnemyAttackSystem>();
    AddSystem<AttackSystem>();
    AddSystem<UnitSpawnSystem>();
    AddSystem<UnitStateSwitchSystem>();
    AddSystem<MoveSystem>();
    Init();
    const int hero = Last<Hero>();

    struct Frame
    {
        float x;
        UnitState state;
        bool hit;
    };
    const Frame frames[] = {
        {1.0f, UnitState::Move, false},            // spawned at 2 and walked one step
        {0.0f, UnitState::Move, false},            // still 2 away
        {-1.0f, UnitState::Move, false},           // now exactly 1 away
        {-1.0f, UnitState::ReadyToAttack, false},  // stops
        {-1.0f, UnitState::Attack, true},          // strikes at once: its delay starts at 0
        {-1.0f, UnitState::ReadyToAttack, false},  // then waits its attack rate
    };
    RunFrame(Dt);  // the wave is created
    for (const Frame& expected : frames)
    {
        RunFrame(Dt);
        const int enemy = Last<Enemy>();
        ASSERT_NE(enemy, -1);
        EXPECT_FLOAT_EQ(Get<Transform>(enemy).Position.x, expected.x);
        EXPECT_EQ(Get<Unit>(enemy).State, expected.state);
        ASSERT_EQ(Count<HitIntent>(), expected.hit ? 1 : 0);
        if (expected.hit)
        {
            const HitIntent hit = Get<HitIntent>(Last<HitIntent>());
            EXPECT_EQ(hit.TargetIndex, hero);
            EXPECT_EQ(hit.Damage, 10);
        }
    }
}
}  // namespace
}  // namespace Feature::Core

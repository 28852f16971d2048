/*
 * Drives units through their states together with MoveSystem: the state switch decides who walks,
 * stands or attacks and sets the velocity, and MoveSystem turns that velocity into a new position.
 * The fixture places a hero at x = -2 who stays put, and each test adds enemies at chosen
 * distances and starting states. Range is 1 for every unit, so an enemy at x = -1 or nearer to the
 * hero is in range. Attacks are requested through intents that name a weapon, and the weapon's
 * owner is the unit that shows them.
 */
#include "Feature.Core/Ecs/Systems/Logic/UnitStateSwitchSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
// Exact in binary, so a walker at speed 1 moves exactly 0.25 a frame and can land precisely on the
// edge of the range.
constexpr float Dt = 0.25f;

class UnitStateSwitchSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<UnitStateSwitchSystem>();
        AddSystem<MoveSystem>();
        Init();
        _hero = MakeUnit({-2.0f, 4.0f}, UnitType::Hero, UnitState::ReadyToAttack, 0.0f);
        Add<Hero>(_hero);
    }

    // The hero's weapon gets an entity of its own, while an enemy's shares the enemy's entity.
    // OwnerIndex links weapon and unit in both cases, so the system has to go through it and
    // cannot assume that the two indices match.
    int MakeUnit(Vector2 position, UnitType type, UnitState state, float speed)
    {
        const int unit = NewEntity();
        Add(unit, Transform{position, 0.0f});
        Add(unit, Movable{position, {}});
        Add(unit, Unit{type, 100, 100, speed, 1.0f, state});
        Weapon& weapon = Add<Weapon>(type == UnitType::Hero ? NewEntity() : unit);
        weapon.OwnerIndex = unit;
        return unit;
    }
    int MakeEnemy(Vector2 position, UnitState state = UnitState::None, float speed = 1.0f)
    {
        const int enemy = MakeUnit(position, UnitType::Enemy, state, speed);
        Add<Enemy>(enemy);
        return enemy;
    }
    UnitState StateOf(int unit) { return Get<Unit>(unit).State; }

    int _hero = -1;
};

// Range 1 from the hero at x = -2: an enemy walks left at its speed, stops in the first frame that begins
// at most 1 away (exactly 1 counts), and may end up to one step inside.
TEST_F(UnitStateSwitchSystemTest, EnemiesWalkLeftAndStopWithinRange)
{
    struct Case
    {
        float startX;
        float stopX;
    };
    // From 2.0, twelve steps of 0.25 end at -1, exactly 1 away, and the thirteenth frame stops.
    // From 2.1, twelve steps end at -0.9, still 1.1 away, so a thirteenth is taken to -1.15.
    for (const Case c : {Case{2.0f, -1.0f}, Case{2.1f, -1.15f}})
    {
        SCOPED_TRACE(c.startX);
        const int enemy = MakeEnemy({c.startX, 4.0f});

        RunFrame(Dt);
        EXPECT_EQ(StateOf(enemy), UnitState::Move);
        EXPECT_EQ(Get<Movable>(enemy).Velocity, Vector2(-1.0f, 0.0f));

        int frames = 1;
        // The cap on frames makes an enemy that never stops fail the checks below instead of
        // hanging the test.
        while (StateOf(enemy) == UnitState::Move && frames < 100)
        {
            RunFrame(Dt);
            ++frames;
        }
        EXPECT_EQ(StateOf(enemy), UnitState::ReadyToAttack);
        EXPECT_EQ(Get<Movable>(enemy).Velocity, Vector2::zero());
        EXPECT_NEAR(Get<Transform>(enemy).Position.x, c.stopX, 1e-5f);
        EXPECT_FLOAT_EQ(Get<Transform>(enemy).Position.y, 4.0f);

        RunFrames(4, Dt);
        EXPECT_EQ(StateOf(enemy), UnitState::ReadyToAttack);
        EXPECT_NEAR(Get<Transform>(enemy).Position.x, c.stopX, 1e-5f);
        World().DelEntity(enemy);
    }
}

TEST_F(UnitStateSwitchSystemTest, AnEnemyNewInRangeStaysIdleAndOneLeftBehindWalksAgain)
{
    // Being in range does not by itself make a unit ready: this one is 0.5 away but never walked,
    // so it stays at None. The other is 2 away, out of range, and has to give up its ready state.
    const int idle = MakeEnemy({-1.5f, 4.0f}, UnitState::None);
    const int behind = MakeEnemy({0.0f, 4.0f}, UnitState::ReadyToAttack);
    RunFrame(Dt);
    EXPECT_EQ(StateOf(idle), UnitState::None);
    EXPECT_EQ(Get<Movable>(idle).Velocity, Vector2::zero());
    EXPECT_EQ(StateOf(behind), UnitState::Move);
    EXPECT_EQ(Get<Movable>(behind).Velocity, Vector2(-1.0f, 0.0f));
}

TEST_F(UnitStateSwitchSystemTest, WithoutAHeroEveryEnemyHalts)
{
    const int walking = MakeEnemy({2.0f, 4.0f});
    const int standing = MakeEnemy({-1.5f, 4.0f}, UnitState::ReadyToAttack);
    RunFrame(Dt);
    // Makes sure the enemy really has a velocity to lose before the hero disappears.
    ASSERT_EQ(StateOf(walking), UnitState::Move);

    World().DelEntity(_hero);
    RunFrame(Dt);
    for (const int enemy : {walking, standing})
    {
        EXPECT_EQ(StateOf(enemy), UnitState::None);
        EXPECT_EQ(Get<Movable>(enemy).Velocity, Vector2::zero());
    }
    // Taken after the halting frame, so any later drift shows; with zero velocity the value must
    // stay exactly equal.
    const float x = Get<Transform>(walking).Position.x;
    RunFrames(3, Dt);
    EXPECT_EQ(Get<Transform>(walking).Position.x, x);
}

// A unit standing ready shows an attack for exactly the frame of an attack intent of one of its weapons; a
// walking unit does not.
TEST_F(UnitStateSwitchSystemTest, AnAttackIntentShowsAsAttackForOneFrame)
{
    const int standing = MakeEnemy({-1.5f, 4.0f}, UnitState::ReadyToAttack);
    const int walking = MakeEnemy({2.0f, 4.0f}, UnitState::Move);
    // The fixture made the hero's weapon before the test added any enemy, so it is expected first;
    // the assertion confirms it.
    const int heroWeapon = Entities<Weapon>().front();
    ASSERT_EQ(Get<Weapon>(heroWeapon).OwnerIndex, _hero);

    // The two enemies can stand in for their weapons here because their Weapon is on the same
    // entity.
    for (const int weapon : {heroWeapon, standing, walking})
    {
        MakeIntent(AttackIntent{weapon, _hero});
    }
    RunFrame(Dt);
    EXPECT_EQ(StateOf(_hero), UnitState::Attack);
    EXPECT_EQ(StateOf(standing), UnitState::Attack);
    EXPECT_EQ(StateOf(walking), UnitState::Move);

    // No new intents are made, so both units must fall back to ready by themselves.
    RunFrame(Dt);
    EXPECT_EQ(StateOf(_hero), UnitState::ReadyToAttack);
    EXPECT_EQ(StateOf(standing), UnitState::ReadyToAttack);
}
}  // namespace
}  // namespace Feature::Core

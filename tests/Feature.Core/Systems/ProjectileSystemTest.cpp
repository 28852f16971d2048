/*
 * Checks how a launch intent becomes a flying projectile, and how that projectile moves until it
 * reaches its target. A test makes an owner, a weapon and a target, then launches through the
 * intent, which also runs the first frame. Swords, axes and peas fly straight, with a velocity
 * that the move system applies, while bombs and arrows follow an arc whose position is computed
 * directly. The aim point and the arc height are also tested on their own, through static
 * functions that need no entities.
 */
#include "Feature.Core/Ecs/Systems/Logic/ProjectileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Rotatable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
// A quarter is exact in binary, so sixteen frames add up to exactly 4 seconds with no rounding
// drift.
constexpr float Dt = 0.25f;
constexpr float DegreesPerRadian = 57.29578f;

class ProjectileSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // ProjectileSystem goes before MoveSystem, so a projectile launched in a frame is also
        // moved in it. The expected positions below count that first step.
        AddSystem<ProjectileSystem>();
        AddSystem<MoveSystem>();
        Init();
    }

    int MakeUnit(Vector2 position, Vector2 velocity = {})
    {
        const int unit = NewEntity();
        Add(unit, Transform{position, 0.0f});
        // Movable holds a position of its own, so it starts at the same place as the transform.
        Add(unit, Movable{position, velocity});
        return unit;
    }
    int MakeWeapon(int owner, WeaponType type, float velocity, int damage = 10)
    {
        // A ranged enemy is its own weapon: the component goes on the owner's entity, and weapon
        // and owner share one index. Other types get a separate entity.
        const int weapon = type == WeaponType::EnemyRange ? owner : NewEntity();
        Weapon& w = Add<Weapon>(weapon);
        w.OwnerIndex = owner;
        w.Type = type;
        w.Velocity = velocity;
        w.Damage = damage;
        w.ExplosionRadius = 1.5f;
        return weapon;
    }
    /// Launches in one frame and returns the projectile.
    int Launch(int weapon, int target)
    {
        MakeIntent(ProjectileLaunchIntent{weapon, target});
        RunFrame(Dt);
        // The newest projectile is the one wanted, as earlier ones may still be flying, for
        // example in the damage test.
        return Last<Projectile>();
    }
};

// Straight flights keep the weapon's speed horizontally (negated for enemies) and run parallel to the line
// from the owner to the target; they start 0.4 above the owner.
TEST_F(ProjectileSystemTest, StraightProjectilesFlyAlongTheLineToTheirTarget)
{
    struct Case
    {
        WeaponType weapon;
        ProjectileType projectile;
        Vector2 owner;
        Vector2 target;
        float speed;
        // The horizontal part is the weapon's speed with the sign of the flight, and the vertical
        // part follows the slope. The sword goes from (-2, 4) towards (0, 5), a slope of 0.5, so a
        // speed of 3 gives (3, 1.5).
        Vector2 velocity;
        float rotation;
        float spin;
    };
    // A sword is turned 90 degrees past its direction of flight: about 26.57 for the slope, so
    // about 116.57 in all.
    const float swordHeading = 90.0f + std::atan2(1.5f, 3.0f) * DegreesPerRadian;
    for (const Case c : {Case{WeaponType::Sword,
                              ProjectileType::Sword,
                              {-2.0f, 4.0f},
                              {0.0f, 5.0f},
                              3.0f,
                              {3.0f, 1.5f},
                              swordHeading,
                              0.0f},
                         Case{WeaponType::Axe,
                              ProjectileType::Axe,
                              {-2.0f, 4.0f},
                              {0.0f, 3.0f},
                              2.0f,
                              {2.0f, -1.0f},
                              -1000.0f * Dt,
                              -1000.0f},
                         Case{WeaponType::EnemyRange,
                              ProjectileType::Pea,
                              {1.0f, 4.0f},
                              {-2.0f, 4.0f},
                              3.0f,
                              {-3.0f, 0.0f},
                              0.0f,
                              0.0f}})
    {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        const int owner = MakeUnit(c.owner);
        const int weapon = MakeWeapon(owner, c.weapon, c.speed);
        const int target = MakeUnit(c.target);
        const int entity = Launch(weapon, target);
        ASSERT_NE(entity, -1);

        const Projectile& projectile = Get<Projectile>(entity);
        EXPECT_EQ(projectile.Type, c.projectile);
        EXPECT_EQ(projectile.WeaponIndex, weapon);
        // The stored speed is signed too: -3 for the pea, although its weapon has 3.
        EXPECT_FLOAT_EQ(projectile.Velocity, c.velocity.x);
        EXPECT_EQ(projectile.Damage, 10);
        EXPECT_FLOAT_EQ(projectile.ExplosionRadius, 1.5f);
        const Vector2 start = c.owner + Vector2(0.0f, 0.4f);
        EXPECT_EQ(projectile.StartPosition, start);

        const Movable& movable = Get<Movable>(entity);
        EXPECT_FLOAT_EQ(movable.Velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(movable.Velocity.y, c.velocity.y);
        // Launched and moved one frame in the same pass.
        EXPECT_FLOAT_EQ(Get<Transform>(entity).Position.x, start.x + c.velocity.x * Dt);
        EXPECT_FLOAT_EQ(Get<Transform>(entity).Position.y, start.y + c.velocity.y * Dt);
        // For the axe this is one frame of spin, -1000 * 0.25 = -250 degrees.
        EXPECT_NEAR(Get<Transform>(entity).Rotation, c.rotation, 1e-3f);
        EXPECT_FLOAT_EQ(Get<Rotatable>(entity).Velocity, c.spin);
        EXPECT_EQ(Count<Projectile>(), 1);
        // Removed so that the next case again finds exactly one projectile.
        World().DelEntity(entity);
    }
}

// A bomb from (0, 0.4) aimed at (4, 0.4) rises to 2.4 over x = 2 and comes back down to 0.4 at x = 4,
// spinning all the way.
TEST_F(ProjectileSystemTest, ABombFliesAnArcToItsTarget)
{
    const int owner = MakeUnit({0.0f, 0.0f});
    const int bomb = Launch(MakeWeapon(owner, WeaponType::Bomb, 1.0f), MakeUnit({4.0f, 0.4f}));
    EXPECT_EQ(Get<Projectile>(bomb).StartPosition, Vector2(0.0f, 0.4f));
    EXPECT_EQ(Get<Projectile>(bomb).TargetPosition, Vector2(4.0f, 0.4f));
    EXPECT_EQ(Get<Movable>(bomb).Velocity, Vector2::zero()) << "an arc is flown by position";

    float previousY = 0.4f;
    for (int frame = 1; frame <= 16; ++frame)
    {
        // Launch has already run frame 1, so the loop only runs frames from the second on.
        if (frame > 1)
        {
            RunFrame(Dt);
        }
        const Vector2 position = Get<Transform>(bomb).Position;
        // At speed 1 each frame covers 0.25, so the top at x = 2 falls on frame 8 and the target
        // at x = 4 on frame 16.
        EXPECT_FLOAT_EQ(position.x, 0.25f * static_cast<float>(frame));
        if (frame <= 8)
        {
            EXPECT_GT(position.y, previousY) << "rising, frame " << frame;
        }
        else
        {
            EXPECT_LT(position.y, previousY) << "falling, frame " << frame;
        }
        previousY = position.y;
        if (frame == 8)
        {
            EXPECT_NEAR(position.y, 2.4f, 1e-5f);
        }
    }
    EXPECT_NEAR(Get<Transform>(bomb).Position.y, 0.4f, 1e-5f);
    // The angle adds up to -4000 degrees and is not wrapped into a single turn.
    EXPECT_FLOAT_EQ(Get<Transform>(bomb).Rotation, -1000.0f * 16 * Dt);
}

TEST_F(ProjectileSystemTest, AnArrowPointsAlongItsArc)
{
    const int owner = MakeUnit({0.0f, 0.0f});
    const int arrow = Launch(MakeWeapon(owner, WeaponType::Crossbow, 1.0f), MakeUnit({4.0f, 0.4f}));
    EXPECT_EQ(Get<Projectile>(arrow).Type, ProjectileType::Arrow);
    EXPECT_EQ(Get<Rotatable>(arrow).Velocity, 0.0f);

    // The first heading is measured from the launch point, later ones from the previous frame's
    // position, so the expected angle is that of the step just flown.
    Vector2 from = Get<Projectile>(arrow).StartPosition;
    for (int frame = 1; frame <= 16; ++frame)
    {
        if (frame > 1)
        {
            RunFrame(Dt);
        }
        const Vector2 to = Get<Transform>(arrow).Position;
        const float heading = std::atan2(to.y - from.y, to.x - from.x) * DegreesPerRadian;
        EXPECT_NEAR(Get<Transform>(arrow).Rotation, heading, 1e-3f) << "frame " << frame;
        from = to;
    }
    EXPECT_LT(Get<Transform>(arrow).Rotation, -45.0f) << "coming down steeply at the end";
}

// With a hero attack modifier of 50 the projectile's damage is 1.5 x the weapon's, halves to even; modifiers
// for every unit of a kind do not count here.
TEST_F(ProjectileSystemTest, DamageIncludesTheOwnersAttackModifiers)
{
    const int owner = MakeUnit({-2.0f, 4.0f});
    AddModifier(ModifierType::Attack, UnitType::Hero, owner, 50);
    // An index of -1 ties this modifier to no single unit. If it counted, the factor would be 2.5
    // instead of 1.5.
    AddModifier(ModifierType::Attack, UnitType::Hero, -1, 100);
    const int target = MakeUnit({0.0f, 4.0f});
    struct Case
    {
        int damage;
        int expected;
    };
    // 5 gives 7.5 and rounds up to 8, 7 gives 10.5 and rounds down to 10, and 10 gives exactly 15.
    // Rounding halves upwards would turn the second into 11.
    for (const Case c : {Case{5, 8}, Case{7, 10}, Case{10, 15}})
    {
        SCOPED_TRACE(c.damage);
        const int projectile = Launch(MakeWeapon(owner, WeaponType::Sword, 3.0f, c.damage), target);
        EXPECT_EQ(Get<Projectile>(projectile).Damage, c.expected);
    }
}

TEST_F(ProjectileSystemTest, AimLeadsAWalkingTargetAndNeverDividesByZero)
{
    struct Case
    {
        // Both velocities are signed along x. The cases with a lead fit distance * velocity /
        // (velocity - targetVelocity): with 3 against -2 that is 5 * 3 / 5 = 3.
        float velocity;
        float targetVelocity;
        float expectedX;  ///< with start (0, 0) and the target at (3, 4), 5 away
    };
    // A gap that closes very slowly still leads by the formula (far ahead, but finite).
    constexpr float slow = 0.999995f;
    // Worked out in float on purpose: 1 - slow keeps few digits, so the result is near 998,644 and
    // a literal 1,000,000 would fail the comparison.
    const float slowLead = 5.0f / (1.0f - slow);
    for (const Case c : {Case{1.0f, 0.0f, 5.0f}, Case{3.0f, -2.0f, 3.0f}, Case{1.0f, slow, slowLead},
                         Case{-2.0f, -4.0f, -5.0f},
                         // No point ahead: the straight distance in the direction of flight.
                         Case{2.0f, 2.0f, 5.0f}, Case{2.0f, 4.0f, 5.0f}, Case{-2.0f, 0.0f, -5.0f},
                         Case{-2.0f, -2.0f, -5.0f}, Case{0.0f, 0.0f, 5.0f}, Case{0.0f, 3.0f, 5.0f},
                         // The quotient overflows.
                         Case{1e-38f, 0.0f, 5.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.velocity << " vs " << c.targetVelocity);
        const Vector2 aim =
            ProjectileSystem::GetAimPoint({0.0f, 0.0f}, {3.0f, 4.0f}, c.velocity, c.targetVelocity);
        EXPECT_FLOAT_EQ(aim.x, c.expectedX);
        // Leading only shifts the aim sideways; the target's height is kept.
        EXPECT_FLOAT_EQ(aim.y, 4.0f);
    }
}

TEST_F(ProjectileSystemTest, ArcHeights)
{
    struct Case
    {
        Vector2 start;
        Vector2 target;
        // Measured from the start over the full straight distance, not over the horizontal gap:
        // for (0, 0) to (3, 4) the flight ends at x = 5, not at 3.
        float x;
        float expected;
    };
    for (const Case c :
         {Case{{0.0f, 0.4f}, {4.0f, 0.4f}, 0.0f, 0.4f}, Case{{0.0f, 0.4f}, {4.0f, 0.4f}, 1.0f, 1.9f},
          Case{{0.0f, 0.4f}, {4.0f, 0.4f}, 2.0f, 2.4f}, Case{{0.0f, 0.4f}, {4.0f, 0.4f}, 3.0f, 1.9f},
          Case{{0.0f, 0.4f}, {4.0f, 0.4f}, 4.0f, 0.4f},
          // Uneven ends: the top is half the straight distance (2.5) above the start, over
          // its middle, and the target's height is reached a full distance along.
          Case{{0.0f, 0.0f}, {3.0f, 4.0f}, 2.5f, 2.5f}, Case{{0.0f, 0.0f}, {3.0f, 4.0f}, 5.0f, 4.0f},
          // Launched at its own aim point.
          Case{{1.0f, 1.0f}, {1.0f, 1.0f}, 1.0f, 1.0f}})
    {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        // EXPECT_NEAR also fails on NaN, so the case with equal start and target guards against
        // dividing by a zero distance.
        EXPECT_NEAR(ProjectileSystem::GetArcHeight(c.start, c.target, c.x), c.expected, 1e-5f);
    }
}

// With no horizontal gap the slope would be 2 / 0, so the flight is expected to be level, and the
// sword keeps just its 90 degree turn.
TEST_F(ProjectileSystemTest, ATargetStraightAboveTheOwnerGetsALevelFlight)
{
    const int owner = MakeUnit({-2.0f, 4.0f});
    const int sword = Launch(MakeWeapon(owner, WeaponType::Sword, 3.0f), MakeUnit({-2.0f, 6.0f}));
    EXPECT_EQ(Get<Movable>(sword).Velocity, Vector2(3.0f, 0.0f));
    EXPECT_FLOAT_EQ(Get<Transform>(sword).Rotation, 90.0f);
}

TEST_F(ProjectileSystemTest, AMeleeWeaponHasNoProjectile)
{
    const int owner = MakeUnit({1.0f, 4.0f});
    const int weapon = MakeWeapon(owner, WeaponType::EnemyMelee, 3.0f);
    MakeIntent(ProjectileLaunchIntent{weapon, MakeUnit({-2.0f, 4.0f})});
    // The exception leaves RunFrame itself, and the count after it shows that no half-made
    // projectile stays behind.
    EXPECT_THROW(RunFrame(), std::out_of_range);
    EXPECT_EQ(Count<Projectile>(), 0);
}
}  // namespace
}  // namespace Feature::Core

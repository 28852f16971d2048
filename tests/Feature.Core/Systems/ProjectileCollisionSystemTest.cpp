/*
 * Checks what contacts between projectiles and units lead to: a hit, an explosion or nothing, and
 * whether the projectile is used up. A test builds its units and projectiles first, then queues
 * contacts as Collision entities and runs a single frame. The results are read back as HitIntent
 * and ExplosionIntent entities and as marks on the entities involved. A parameterised suite covers
 * single contacts pair by pair, while the plain tests cover several contacts in one frame and
 * contacts that lack a valid pair.
 */
#include "Feature.Core/Ecs/Systems/Logic/ProjectileCollisionSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class ProjectileCollisionSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // The system has to be added before Init, so tests only create entities and run frames.
        AddSystem<ProjectileCollisionSystem>();
        Init();
    }

    int MakeUnit(bool hero)
    {
        const int unit = NewEntity();
        Add(unit, Unit{hero ? UnitType::Hero : UnitType::Enemy, 100, 100, 0.5f, 1.0f, UnitState::Move});
        Add(unit, Transform{{hero ? -2.0f : 2.0f, 4.0f}, 0.0f});
        // The side is told twice, by the unit type and by the Hero component, and the two must
        // agree.
        if (hero)
        {
            Add<Hero>(unit);
        }
        return unit;
    }

    int MakeProjectile(ProjectileType type, int damage = 9, float explosionRadius = 0.0f)
    {
        const int projectile = NewEntity();
        // The start and target points differ from the transform below, so an explosion placed at
        // either of them instead of at the current position would fail the bomb test.
        Add(projectile, Projectile{type, -1, {0.0f, 0.4f}, {4.0f, 0.4f}, 3.0f, damage, explosionRadius, {}});
        Add(projectile, Transform{{1.25f, 3.5f}, 0.0f});
        return projectile;
    }

    // Each contact gets an entity of its own, so several can wait for the same frame. The order of
    // a and b is kept, which lets a test name the projectile on either side.
    void Collide(int a, int b) { Add(NewEntity(), Collision{a, b}); }
};

struct ContactCase
{
    ProjectileType type;
    bool targetIsHero;
    bool hits;
    // Whether the projectile is marked by the contact. It is separate from `hits` because an axe
    // hits and still flies on.
    bool spent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContactCase; otherwise failures print the case as raw bytes.
void PrintTo(const ContactCase& c, std::ostream* os)
{
    *os << "projectile type " << static_cast<int>(c.type) << " on the "
        << (c.targetIsHero ? "hero" : "enemy");
}

class ProjectileContactCaseTest : public ProjectileCollisionSystemTest,
                                  public ::testing::WithParamInterface<ContactCase>
{
};

TEST_P(ProjectileContactCaseTest, HeroProjectilesHurtEnemiesAndEnemyProjectilesTheHero)
{
    const ContactCase& c = GetParam();
    const int target = MakeUnit(c.targetIsHero);
    const int projectile = MakeProjectile(c.type);
    Collide(projectile, target);

    RunFrame();

    // An assertion that stops the test, because the lines below read the one hit that must exist.
    ASSERT_EQ(Count<HitIntent>(), c.hits ? 1 : 0);
    if (c.hits)
    {
        const int hit = Single<HitIntent>();
        EXPECT_TRUE(IsMarked(hit));
        EXPECT_EQ(Get<HitIntent>(hit).TargetIndex, target);
        // 9 is the default damage of MakeProjectile, carried over unchanged.
        EXPECT_EQ(Get<HitIntent>(hit).Damage, 9);
    }
    EXPECT_EQ(IsMarked(projectile), c.spent);
    EXPECT_FALSE(IsMarked(target));
    EXPECT_EQ(Count<ExplosionIntent>(), 0);
}

// Each row reads: type, target is the hero, hits, spent. A bomb on an enemy cannot be a row here,
// because the test body expects no explosion; it has its own test below.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectileContactCaseTest,
                         ::testing::Values(ContactCase{ProjectileType::Sword, false, true, true},
                                           ContactCase{ProjectileType::Arrow, false, true, true},
                                           ContactCase{ProjectileType::Axe, false, true, false},
                                           ContactCase{ProjectileType::Pea, true, true, true},
                                           ContactCase{ProjectileType::Arrow, true, false, false},
                                           ContactCase{ProjectileType::Axe, true, false, false},
                                           ContactCase{ProjectileType::Bomb, true, false, false},
                                           ContactCase{ProjectileType::Pea, false, false, false}));

TEST_F(ProjectileCollisionSystemTest, ABombExplodesWhereItIsAtItsFirstValidContact)
{
    const int hero = MakeUnit(true);
    const int enemy = MakeUnit(false);
    const int bomb = MakeProjectile(ProjectileType::Bomb, 25, 1.75f);
    Collide(bomb, hero);  // not a valid target: the bomb flies on
    Collide(bomb, enemy);
    // The same contact again in one frame: the first one spends the bomb, so there must still be
    // just one explosion.
    Collide(bomb, enemy);

    RunFrame();

    EXPECT_EQ(Count<HitIntent>(), 0);
    const int explosion = Single<ExplosionIntent>();
    EXPECT_TRUE(IsMarked(explosion));
    EXPECT_EQ(Get<ExplosionIntent>(explosion).Position, Vector2(1.25f, 3.5f));
    EXPECT_FLOAT_EQ(Get<ExplosionIntent>(explosion).Radius, 1.75f);
    EXPECT_EQ(Get<ExplosionIntent>(explosion).Damage, 25);
    EXPECT_TRUE(IsMarked(bomb));
}

TEST_F(ProjectileCollisionSystemTest, ASpentProjectileHitsOnceAnAxeHitsEveryEnemyItTouches)
{
    const int first = MakeUnit(false);
    const int second = MakeUnit(false);
    const int sword = MakeProjectile(ProjectileType::Sword);
    const int axe = MakeProjectile(ProjectileType::Axe);
    Collide(sword, first);
    Collide(sword, second);
    Collide(axe, first);
    Collide(second, axe);  // either side may name the projectile

    RunFrame();

    ASSERT_EQ(Count<HitIntent>(), 3);
    // The indexes below rely on the hits being listed in the order in which their collisions were
    // queued.
    const auto hits = Entities<HitIntent>();
    EXPECT_EQ(Get<HitIntent>(hits[0]).TargetIndex, first);   // the sword, spent by it
    EXPECT_EQ(Get<HitIntent>(hits[1]).TargetIndex, first);   // the axe
    EXPECT_EQ(Get<HitIntent>(hits[2]).TargetIndex, second);  // the axe again
    EXPECT_TRUE(IsMarked(sword));
    EXPECT_FALSE(IsMarked(axe));
}

TEST_F(ProjectileCollisionSystemTest, CollisionsWithoutAProjectileAndAUnitAreIgnored)
{
    const int enemy = MakeUnit(false);
    const int sword = MakeProjectile(ProjectileType::Sword);
    const int otherSword = MakeProjectile(ProjectileType::Sword);
    // An index of -1 names no entity, and it is tried on each side and then on both.
    Collide(sword, -1);
    Collide(-1, sword);
    Collide(sword, otherSword);
    Collide(enemy, enemy);
    Collide(-1, -1);

    RunFrame();

    EXPECT_EQ(Count<HitIntent>(), 0);
    EXPECT_FALSE(IsMarked(sword));
    EXPECT_FALSE(IsMarked(otherSword));
}
}  // namespace
}  // namespace Feature::Core

/*
 * Checks that entities tied to a marked entity are marked along with it in the same frame: the
 * weapons of a marked owner, the collisions naming a marked entity and the twin of a marked item.
 * Helpers build the entities and link them by index, Mark() collects those to remove, and a probe
 * turns that list into destroy marks before the system runs. Links are followed one step only,
 * which the second test pins down.
 */
#include "Feature.Core/Ecs/Systems/Logic/DestroyDependentSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class DestroyDependentSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // Marks made earlier in the frame, as the other logic systems would.
        AddProbe(
            [this](Ecs::World& world)
            {
                for (const int entity : _toMark)
                {
                    world.GetPool<DestroyIntent>().Add(entity);
                }
                // Emptied so that a later frame does not mark the same indices again, when they
                // may belong to other entities.
                _toMark.clear();
            });
        // Added after the probe, so that the marks are in place when this system looks for them.
        AddSystem<DestroyDependentSystem>();
        Init();
    }

    int MakeUnit()
    {
        const int unit = NewEntity();
        Add<Unit>(unit);
        return unit;
    }
    int MakeWeapon(int owner)
    {
        const int weapon = NewEntity();
        Add(weapon, Weapon{owner, -1, WeaponType::Sword, 1, 1.0f, 0.0f, 10, 0.0f, 3.0f, {}});
        return weapon;
    }
    int MakeProjectile(int weapon)
    {
        const int projectile = NewEntity();
        Add(projectile, Projectile{ProjectileType::Sword, weapon, {}, {}, 3.0f, 10, 0.0f, {}});
        return projectile;
    }
    int MakeCollision(int a, int b)
    {
        const int collision = NewEntity();
        Add(collision, Collision{a, b});
        return collision;
    }
    int MakeTwin(int original)
    {
        const int twin = NewEntity();
        Add(twin, ItemTwin{original});
        return twin;
    }
    // Takes effect inside the next RunFrame(), not at once.
    void Mark(int entity) { _toMark.push_back(entity); }

private:
    std::vector<int> _toMark;
};

TEST_F(DestroyDependentSystemTest, AMarkedEntityTakesItsWeaponsCollisionsAndTwinAlong)
{
    const int hero = MakeUnit();
    const int heroSword = MakeWeapon(hero);
    const int heroAxe = MakeWeapon(hero);
    const int enemy = MakeUnit();
    // This enemy carries its weapon on its own entity, so owner and weapon share one index and the
    // weapon's entity is already marked when the system reaches it.
    Add(enemy, Weapon{enemy, -1, WeaponType::EnemyMelee, 0, 5.0f, 0.0f, 10, 0.0f, 3.0f, {}});
    const int survivor = MakeUnit();
    const int survivorsWeapon = MakeWeapon(survivor);
    // Its weapon goes with the hero, but the projectile stays: the link from projectile to weapon
    // is not followed.
    const int inFlight = MakeProjectile(heroSword);
    const int spent = MakeProjectile(heroAxe);
    const int item = NewEntity();
    Add(item, Item{ItemType::Sword, 1});
    const int otherItem = NewEntity();
    Add(otherItem, Item{ItemType::Axe, 1});

    const int byDeadUnit = MakeCollision(inFlight, enemy);
    const int bySpentProjectile = MakeCollision(spent, survivor);
    // Stays although the projectile's weapon is marked, because neither of the two entities it
    // names is.
    const int untouched = MakeCollision(inFlight, survivor);
    const int twin = MakeTwin(item);
    const int otherTwin = MakeTwin(otherItem);
    Mark(hero);
    Mark(enemy);
    Mark(spent);
    Mark(item);

    RunFrame();

    struct Expectation
    {
        const char* what;
        int entity;
        bool marked;
    };
    for (const Expectation& e :
         {Expectation{"hero's sword", heroSword, true}, Expectation{"hero's axe", heroAxe, true},
          Expectation{"survivor's weapon", survivorsWeapon, false},
          Expectation{"projectile in flight", inFlight, false},
          Expectation{"collision with the dead enemy", byDeadUnit, true},
          Expectation{"collision of the spent projectile", bySpentProjectile, true},
          Expectation{"collision of two live entities", untouched, false},
          Expectation{"twin of the removed item", twin, true},
          Expectation{"twin of a kept item", otherTwin, false}})
    {
        EXPECT_EQ(IsMarked(e.entity), e.marked) << e.what;
    }
}

TEST_F(DestroyDependentSystemTest, WhatARunMarksIsNotFollowedFurther)
{
    const int hero = MakeUnit();
    const int weapon = MakeWeapon(hero);
    // The weapon has no mark when the system starts and gets one through the hero, so this
    // collision and the twin below depend on a mark made during the run itself. The -1 names no
    // second entity.
    const int namingTheWeapon = MakeCollision(weapon, -1);
    const int twinOfTheWeapon = MakeTwin(weapon);
    Mark(hero);

    RunFrame();
    EXPECT_TRUE(IsMarked(weapon));
    EXPECT_FALSE(IsMarked(namingTheWeapon));
    EXPECT_FALSE(IsMarked(twinOfTheWeapon));
}
}  // namespace
}  // namespace Feature::Core

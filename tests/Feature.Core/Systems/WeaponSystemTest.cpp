/*
 * Follows a weapon's life as its item enters, changes in and leaves the backpack. A test makes an
 * item entity and raises an event for it; within one frame the system turns the event into an add,
 * upgrade or destroy intent and carries it out. The link between the two is the weapon's
 * ItemIndex, and the hero becomes the owner, so events without a hero have no effect. Stats come
 * from the table configured for the weapon type, picked by the item's level.
 */
#include "Feature.Core/Ecs/Systems/Logic/WeaponSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Components/WeaponAddIntent.h"
#include "Feature.Core/Ecs/Components/WeaponDestroyIntent.h"
#include "Feature.Core/Ecs/Components/WeaponUpgradeIntent.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

/// Three levels whose every stat names the weapon and the level: damage 10 x level + base, and so on.
json Levels(int base)
{
    json levels = json::array();
    // Levels count from 1 but the array from 0, so level n is at index n - 1. Levels(300) at level
    // 3 gives damage 330, attack rate 3, velocity 303 and radius 1.5.
    for (int level = 1; level <= 3; ++level)
    {
        levels.push_back({{"damage", base + 10 * level},
                          {"attackRate", static_cast<float>(level)},
                          {"velocity", static_cast<float>(base + level)},
                          {"explosionRadius", 0.5f * static_cast<float>(level)}});
    }
    return levels;
}

class WeaponSystemTest : public Testing::SystemFixture
{
protected:
    // The tables have to be in place before Init hands over the configuration. Their bases are 100
    // apart, so damage and velocity tell which table was read.
    void SetUp() override
    {
        SystemFixture::SetUp();
        Config()["swordWeapon"] = Levels(100);
        Config()["axeWeapon"] = Levels(200);
        Config()["bombWeapon"] = Levels(300);
        Config()["crossbowWeapon"] = Levels(400);
        AddSystem<WeaponSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
    }

    int MakeItem(ItemType type, int level)
    {
        const int item = NewEntity();
        Add(item, Item{type, level});
        return item;
    }
    /// The weapon made from `item`, if any.
    std::optional<Weapon> WeaponOf(int item)
    {
        // Marked weapons that still exist are found too, so a test for removal has to run one more
        // frame first. The result is a copy and does not follow later changes to the weapon.
        for (const int weapon : Entities<Weapon>())
        {
            if (Get<Weapon>(weapon).ItemIndex == item)
            {
                return Get<Weapon>(weapon);
            }
        }
        return std::nullopt;
    }

    int _hero = -1;
};

TEST_F(WeaponSystemTest, AWeaponItemEnteringTheBackpackGetsItsWeaponAtItsLevel)
{
    struct Case
    {
        ItemType item;
        WeaponType weapon;
        int base;
    };
    // Level 2 is the middle entry, so an index off by one in either direction gives wrong numbers:
    // the sword must have damage 100 + 20 = 120, not 110 or 130.
    for (const Case c :
         {Case{ItemType::Sword, WeaponType::Sword, 100}, Case{ItemType::Axe, WeaponType::Axe, 200},
          Case{ItemType::Bomb, WeaponType::Bomb, 300}, Case{ItemType::Crossbow, WeaponType::Crossbow, 400}})
    {
        SCOPED_TRACE(static_cast<int>(c.item));
        const int item = MakeItem(c.item, 2);
        MakeIntent(ItemSpawnEvent{item});
        RunFrame();

        // The add intent is made and carried out in the same frame. It is already marked but can
        // still be read, and it is gone by the next pass of the loop, which again expects a single
        // one.
        const int intent = Single<WeaponAddIntent>();
        EXPECT_EQ(Get<WeaponAddIntent>(intent).ItemIndex, item);
        EXPECT_TRUE(IsMarked(intent));
        const auto weapon = WeaponOf(item);
        ASSERT_TRUE(weapon.has_value());
        EXPECT_EQ(weapon->OwnerIndex, _hero);
        EXPECT_EQ(weapon->Type, c.weapon);
        EXPECT_EQ(weapon->Level, 2);
        EXPECT_EQ(weapon->Damage, c.base + 20);
        EXPECT_FLOAT_EQ(weapon->AttackRate, 2.0f);
        EXPECT_FLOAT_EQ(weapon->Velocity, static_cast<float>(c.base + 2));
        EXPECT_FLOAT_EQ(weapon->ExplosionRadius, 1.0f);
        // The first delay is random, so only its limits are checked.
        EXPECT_GE(weapon->Delay, 0.0f);
        EXPECT_LE(weapon->Delay, WeaponSystem::FirstAttackJitter);
    }
}

TEST_F(WeaponSystemTest, ShieldsAndRunesMakeNoWeapon)
{
    // Each item gets all three events in one frame, so neither adding, upgrading nor removing may
    // produce an intent for these types.
    for (const ItemType type : {ItemType::Shield, ItemType::RuneAttack, ItemType::RuneDefense})
    {
        const int item = MakeItem(type, 1);
        MakeIntent(ItemSpawnEvent{item});
        MakeIntent(ItemUpgradeEvent{item});
        MakeIntent(ItemRemoveEvent{item});
    }
    RunFrame();
    EXPECT_EQ(Count<Weapon>(), 0);
    EXPECT_EQ(Count<WeaponAddIntent>() + Count<WeaponUpgradeIntent>() + Count<WeaponDestroyIntent>(), 0);
}

// An upgrade takes attack rate, damage and speed from the new level; the explosion radius stays what it was
// when the weapon was added and the running delay is kept.
TEST_F(WeaponSystemTest, AnUpgradeRefreshesTheStatsForTheNewLevel)
{
    const int bomb = MakeItem(ItemType::Bomb, 1);
    const int sword = MakeItem(ItemType::Sword, 1);
    MakeIntent(ItemSpawnEvent{bomb});
    MakeIntent(ItemSpawnEvent{sword});
    RunFrame();
    // The delay was drawn at random when the weapon was added, so it has to be remembered to show
    // that the upgrade does not draw it again.
    const float bombDelay = WeaponOf(bomb)->Delay;

    // The event names only the item, so the new level must be stored in the item before the frame
    // runs.
    Get<Item>(bomb).Level = 3;
    MakeIntent(ItemUpgradeEvent{bomb});
    RunFrame();

    const Weapon upgraded = *WeaponOf(bomb);
    EXPECT_EQ(Count<WeaponUpgradeIntent>(), 1);
    EXPECT_EQ(upgraded.Level, 3);
    // Level 3 of the bomb table: 300 + 30 = 330 damage and 300 + 3 = 303 velocity. The radius
    // keeps the 0.5 of level 1 although level 3 lists 1.5.
    EXPECT_EQ(upgraded.Damage, 330);
    EXPECT_FLOAT_EQ(upgraded.AttackRate, 3.0f);
    EXPECT_FLOAT_EQ(upgraded.Velocity, 303.0f);
    EXPECT_FLOAT_EQ(upgraded.ExplosionRadius, 0.5f);
    EXPECT_EQ(upgraded.Delay, bombDelay);
    EXPECT_EQ(WeaponOf(sword)->Level, 1) << "only the upgraded item's weapon changes";
    EXPECT_EQ(Count<Weapon>(), 2);
}

TEST_F(WeaponSystemTest, AnItemLeavingTheBackpackDestroysItsWeapon)
{
    const int axe = MakeItem(ItemType::Axe, 1);
    const int crossbow = MakeItem(ItemType::Crossbow, 1);
    MakeIntent(ItemSpawnEvent{axe});
    MakeIntent(ItemSpawnEvent{crossbow});
    RunFrame();

    MakeIntent(ItemRemoveEvent{axe});
    RunFrame();
    EXPECT_EQ(Count<WeaponDestroyIntent>(), 1);
    // The marked weapon still exists at this point, so only the count of live ones drops; the
    // entity itself is gone after the next frame.
    EXPECT_EQ(CountLive<Weapon>(), 1) << "the axe's weapon is marked in the same frame";
    RunFrame();
    EXPECT_FALSE(WeaponOf(axe).has_value());
    EXPECT_TRUE(WeaponOf(crossbow).has_value());
}

TEST_F(WeaponSystemTest, ItemEventsWhileThereIsNoHeroAreLost)
{
    // With no hero there is no owner for a weapon, so the event must pass without leaving even an
    // intent behind.
    World().DelEntity(_hero);
    const int sword = MakeItem(ItemType::Sword, 1);
    MakeIntent(ItemSpawnEvent{sword});
    RunFrame();
    EXPECT_EQ(Count<Weapon>(), 0);
    EXPECT_EQ(Count<WeaponAddIntent>(), 0);

    // The sword item still exists when the new hero appears. It gets no weapon, because only
    // events create weapons and the old event is not kept for later.
    Add<Hero>(NewEntity());
    RunFrames(2);
    EXPECT_EQ(Count<Weapon>(), 0);
}

TEST_F(WeaponSystemTest, ALevelWithoutConfigurationIsRefused)
{
    // The tables end at level 3, so level 4 has no entry and the lookup must throw rather than use
    // a neighbouring level.
    const int sword = MakeItem(ItemType::Sword, 4);
    MakeIntent(ItemSpawnEvent{sword});
    EXPECT_THROW(RunFrame(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

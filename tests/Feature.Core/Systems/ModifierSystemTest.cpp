/*
 * Checks that ModifierSystem keeps the hero's modifiers in step with the items in the backpack.
 * Spawn, upgrade and remove events name an item, whose type and level select a list of modifiers
 * from the configuration; requests to add or remove modifiers can also be filed directly. A
 * removed modifier is only marked at first and still counts in the totals until the next frame has
 * run, so several tests run a second frame before they check the final state.
 */
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/Components/ModifierRemoveIntent.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;
using ::testing::UnorderedElementsAre;

// Builds the configuration of one level, for example {"modifiers": [{"type": ..., "value": 10}]}.
// The enum is written as its number, the form in which the configuration holds types.
json Level(const std::vector<std::pair<ModifierType, int>>& modifiers)
{
    // Starts as an explicit array, because a default json is null and an empty level would then
    // hold null instead of an empty list.
    json list = json::array();
    for (const auto& [type, value] : modifiers)
    {
        list.push_back({{"type", static_cast<int>(type)}, {"value", value}});
    }
    return {{"modifiers", list}};
}

class ModifierSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // Level L of a shield: L x 10 % defence, and from level 2 on L x 5 % hit points.
        Config()["shieldModifier"] =
            json::array({Level({{ModifierType::Defense, 10}}),
                         Level({{ModifierType::Defense, 20}, {ModifierType::Hp, 10}}),
                         Level({{ModifierType::Defense, 30}, {ModifierType::Hp, 15}})});
        // Level L of the rune grants L x 25 % attack.
        Config()["runeAttackModifier"] =
            json::array({Level({{ModifierType::Attack, 25}}), Level({{ModifierType::Attack, 50}}),
                         Level({{ModifierType::Attack, 75}})});
        AddSystem<ModifierSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
    }

    // Makes the item without announcing it; no modifiers come from it until a test files an event
    // that names it.
    int MakeItem(ItemType type, int level)
    {
        const int item = NewEntity();
        Add(item, Item{type, level});
        return item;
    }
    // Sums through the helper, which turns percent into a fraction (20 gives 0.2) and still counts
    // modifiers marked in the last frame, unlike ValuesOf.
    float HeroTotal(ModifierType type)
    {
        return ModifierHelper::GetTotal(World(), type, UnitType::Any, _hero);
    }
    /// Values of the live modifiers that came from `item`.
    std::vector<int> ValuesOf(int item)
    {
        std::vector<int> values;
        for (const int entity : Entities<Modifier>())
        {
            if (!IsMarked(entity) && Get<Modifier>(entity).ItemIndex == item)
            {
                values.push_back(Get<Modifier>(entity).Value);
            }
        }
        return values;
    }

    int _hero = -1;
};

TEST_F(ModifierSystemTest, ShieldsAndRunesGrantTheHeroTheirLevelsModifiersAndWeaponsNothing)
{
    const int shield = MakeItem(ItemType::Shield, 2);
    const int rune = MakeItem(ItemType::RuneAttack, 3);
    for (const ItemType weapon : {ItemType::Sword, ItemType::Axe, ItemType::Bomb, ItemType::Crossbow})
    {
        MakeIntent(ItemSpawnEvent{MakeItem(weapon, 1)});
    }
    MakeIntent(ItemSpawnEvent{shield});
    MakeIntent(ItemSpawnEvent{rune});
    RunFrame();

    // Two from the level-2 shield (20 and 10) and one from the level-3 rune (75); the four weapons
    // add none.
    EXPECT_EQ(Count<Modifier>(), 3);
    for (const int entity : Entities<Modifier>())
    {
        const Modifier& modifier = Get<Modifier>(entity);
        EXPECT_EQ(modifier.UnitType, UnitType::Hero);
        // The modifier is tied to this hero's index, not to heroes in general, which would be -1.
        EXPECT_EQ(modifier.UnitIndex, _hero);
        EXPECT_FALSE(IsMarked(entity)) << "modifiers last";
    }
    EXPECT_THAT(ValuesOf(shield), UnorderedElementsAre(20, 10));
    EXPECT_THAT(ValuesOf(rune), UnorderedElementsAre(75));
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Defense), 0.2f);
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Hp), 0.1f);
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Attack), 0.75f);
}

// The old level's modifiers are marked and the new ones made in the same frame (both count until its end);
// after it only the new level's remain.
TEST_F(ModifierSystemTest, AnUpgradeReplacesTheModifiersByTheNewLevels)
{
    const int shield = MakeItem(ItemType::Shield, 1);
    // A second shield of the same type and level shows that the upgrade touches only the modifiers
    // of the item it names.
    const int other = MakeItem(ItemType::Shield, 1);
    MakeIntent(ItemSpawnEvent{shield});
    MakeIntent(ItemSpawnEvent{other});
    RunFrame();

    // The test raises the level itself, as no upgrade system runs here; the event gives just the
    // item, so the new level has to be read from the Item.
    Get<Item>(shield).Level = 2;
    MakeIntent(ItemUpgradeEvent{shield});
    RunFrame();
    // 10 of the old level, 20 of the new one and 10 of the other shield make 40 %.
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Defense), 0.4f) << "old and new levels until the frame ends";
    RunFrame();
    EXPECT_THAT(ValuesOf(shield), UnorderedElementsAre(20, 10));
    EXPECT_THAT(ValuesOf(other), UnorderedElementsAre(10));
    EXPECT_EQ(Count<Modifier>(), 3);
    // With the old 10 gone, 20 and 10 remain.
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Defense), 0.3f);
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Hp), 0.1f);
}

TEST_F(ModifierSystemTest, AnItemLeavingTheBackpackTakesOnlyItsOwnModifiers)
{
    // Level 3 has two modifiers, 30 and 15, hence the two removal requests expected below.
    const int shield = MakeItem(ItemType::Shield, 3);
    const int rune = MakeItem(ItemType::RuneAttack, 1);
    MakeIntent(ItemSpawnEvent{shield});
    MakeIntent(ItemSpawnEvent{rune});
    RunFrame();

    MakeIntent(ItemRemoveEvent{shield});
    RunFrame();
    EXPECT_EQ(Count<ModifierRemoveIntent>(), 2) << "one request per modifier of the item";
    RunFrame();
    EXPECT_THAT(ValuesOf(shield), ::testing::IsEmpty());
    EXPECT_THAT(ValuesOf(rune), UnorderedElementsAre(25));
}

// An item already on its way out (a new game empties the backpack in the same frame) must not leave
// modifiers behind that no removal would ever take back.
TEST_F(ModifierSystemTest, AnItemMarkedForDestructionGrantsNothing)
{
    const int spawned = MakeItem(ItemType::Shield, 1);
    const int upgraded = MakeItem(ItemType::RuneAttack, 2);
    Add<DestroyIntent>(spawned);
    Add<DestroyIntent>(upgraded);
    MakeIntent(ItemSpawnEvent{spawned});
    MakeIntent(ItemUpgradeEvent{upgraded});
    // Unlike the two marked items, this entity has no Item component at all, so there is no type
    // or level to look up.
    MakeIntent(ItemSpawnEvent{NewEntity()});  // an index that names no item
    RunFrame();
    EXPECT_EQ(Count<Modifier>(), 0);
    EXPECT_EQ(Count<ModifierAddIntent>(), 0);
}

// In a request, -1 stands for any unit or any item and UnitType::Any for any kind of unit. The
// wildcard works on the request's side only: asking for hero 4 leaves modifier 3, which is stored
// for every hero, and asking for item 8 leaves modifiers stored without an item.
TEST_F(ModifierSystemTest, RemovalRequestsMatchByUnitTypeUnitAndItemWithWildcards)
{
    struct Case
    {
        const char* name;
        ModifierRemoveIntent request;
        std::vector<int> removed;  ///< values of the modifiers that go
    };
    // Values name the modifiers: 1 hero 4 from item 8, 2 hero 4 without item, 3 every hero, 4 every enemy,
    // 5 hero 6 from item 8.
    const Case cases[] = {
        {"everything of the enemies", {UnitType::Enemy, -1, -1}, {4}},
        {"item 8 of hero 4", {UnitType::Any, 4, 8}, {1}},
        {"item 8 of any hero", {UnitType::Hero, -1, 8}, {1, 5}},
        {"everything of hero 4", {UnitType::Hero, 4, -1}, {1, 2}},
        {"everything", {UnitType::Any, -1, -1}, {1, 2, 3, 4, 5}},
        {"nothing of an enemy from item 8", {UnitType::Enemy, -1, 8}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Modifiers the previous row did not remove are still alive and would show up in this
        // row's results.
        for (const int entity : Entities<Modifier>())
        {
            World().DelEntity(entity);
        }
        // The fields are type, unit type, unit index, item index and value. The value serves only
        // as a label here, so each modifier needs a different one.
        const Modifier modifiers[] = {{ModifierType::Defense, UnitType::Hero, 4, 8, 1},
                                      {ModifierType::Defense, UnitType::Hero, 4, -1, 2},
                                      {ModifierType::Defense, UnitType::Hero, -1, -1, 3},
                                      {ModifierType::Defense, UnitType::Enemy, -1, -1, 4},
                                      {ModifierType::Defense, UnitType::Hero, 6, 8, 5}};
        for (const Modifier& modifier : modifiers)
        {
            Add(NewEntity(), modifier);
        }
        MakeIntent(c.request);
        RunFrame();

        std::vector<int> removed;
        for (const int entity : Entities<Modifier>())
        {
            // Removed modifiers are marked but still readable after the frame, which is how their
            // labels are collected.
            if (IsMarked(entity))
            {
                removed.push_back(Get<Modifier>(entity).Value);
            }
        }
        EXPECT_THAT(removed, ::testing::UnorderedElementsAreArray(c.removed));
        RunFrame();
    }
}

// Requests made earlier in the frame by other systems are served in the same frame, removals before
// additions, so a new modifier survives a removal requested in the same frame; identical additions add up.
TEST_F(ModifierSystemTest, RemovalsComeBeforeAdditionsAndEveryAdditionCounts)
{
    Add(NewEntity(), Modifier{ModifierType::Attack, UnitType::Enemy, -1, -1, 10});
    // This request also matches the two modifiers added below, so serving additions first would
    // leave nothing.
    MakeIntent(ModifierRemoveIntent{UnitType::Enemy, -1, -1});
    MakeIntent(ModifierAddIntent{ModifierType::Attack, UnitType::Enemy, -1, -1, 15});
    MakeIntent(ModifierAddIntent{ModifierType::Attack, UnitType::Enemy, -1, -1, 15});
    RunFrame();
    // The old modifier counts until this frame has run; checked earlier, the total would be 0.4.
    RunFrame();
    EXPECT_EQ(Count<Modifier>(), 2);
    // Two additions of 15 give 0.3; treating the second as a duplicate would give 0.15.
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Attack, UnitType::Enemy, -1), 0.3f);
}

TEST_F(ModifierSystemTest, ALevelWithoutConfigurationIsRefused)
{
    // Three levels are configured, so level 4 has no entry. The expected type is the standard
    // library's: nlohmann's own json::out_of_range does not derive from std::out_of_range and
    // would fail this test.
    MakeIntent(ItemSpawnEvent{MakeItem(ItemType::Shield, 4)});
    EXPECT_THROW(RunFrame(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

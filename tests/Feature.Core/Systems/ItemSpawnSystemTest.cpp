/*
 * Checks how spawn requests turn into items, and how a game reset overrides them. The fixture runs
 * the spawn system ahead of the modifier and weapon systems, so a spawn event reaches them in the
 * frame it is made and the item's effect can be checked at once. Marked entities still exist when
 * RunFrame returns and are gone after the following one, which is why the tests tell existing
 * items from live ones.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemSpawnSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/DestroyDependentSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Ecs/Systems/Logic/WeaponSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

/// The spawn system with the systems that give new items their effect, in the frame's order.
class ItemSpawnSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        const json shieldLevel = {
            {"modifiers", json::array({{{"type", 0}, {"value", 10}}, {{"type", 1}, {"value", 5}}})}};
        // One entry per level, all alike, so a shield of level 1, 2 or 3 grants the same: 10 shows
        // up as 0.10 defence and 5 as 0.05 hit points.
        Config()["shieldModifier"] = json::array({shieldLevel, shieldLevel, shieldLevel});
        AddSystem<ItemSpawnSystem>();
        AddSystem<ModifierSystem>();
        AddSystem<WeaponSystem>();
        AddSystem<DestroyDependentSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
    }

    int _hero = -1;
};

TEST_F(ItemSpawnSystemTest, RequestsBecomeItemsAnnouncedInOrderWithTheirEffectsInTheSameFrame)
{
    MakeIntent(ItemSpawnIntent{ItemType::Sword, 1});
    MakeIntent(ItemSpawnIntent{ItemType::Shield, 2});
    RunFrame();

    const std::vector<int> items = Entities<Item>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Get<Item>(items[0]).Type, ItemType::Sword);
    EXPECT_EQ(Get<Item>(items[0]).Level, 1);
    EXPECT_EQ(Get<Item>(items[1]).Type, ItemType::Shield);
    EXPECT_EQ(Get<Item>(items[1]).Level, 2);
    for (const int item : items)
    {
        EXPECT_FALSE(IsMarked(item));
    }

    const std::vector<int> events = Entities<ItemSpawnEvent>();
    ASSERT_EQ(events.size(), 2u);
    // The events follow the order of the requests, so the first names the sword and the second the
    // shield.
    EXPECT_EQ(Get<ItemSpawnEvent>(events[0]).ItemIndex, items[0]);
    EXPECT_EQ(Get<ItemSpawnEvent>(events[1]).ItemIndex, items[1]);
    // An event is marked in the frame that makes it, so it lasts for that frame only.
    EXPECT_TRUE(IsMarked(events[0]) && IsMarked(events[1]));

    // The sword fights and the shield protects from the frame they arrive in.
    const int weapon = Single<Weapon>();
    EXPECT_EQ(Get<Weapon>(weapon).ItemIndex, items[0]);
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Defense, UnitType::Hero, _hero), 0.10f);
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Hp, UnitType::Hero, _hero), 0.05f);

    RunFrame();
    EXPECT_EQ(Count<Item>(), 2) << "a request makes one item, once";
}

// A new game empties the backpack, dragged items and their twins included, and the requests of that frame
// make nothing.
TEST_F(ItemSpawnSystemTest, AResetMarksEveryItemAndSpawnsNone)
{
    MakeIntent(ItemSpawnIntent{ItemType::Axe, 1});
    MakeIntent(ItemSpawnIntent{ItemType::Bomb, 3});
    RunFrame();
    const std::vector<int> items = Entities<Item>();
    const int twin = NewEntity();
    // The twin points at the bomb, standing for an item being dragged when the reset comes.
    Add(twin, ItemTwin{items[1]});

    MakeIntent(GameResetEvent{});
    // Filed in the same frame as the reset, which wins: no third item appears.
    MakeIntent(ItemSpawnIntent{ItemType::Sword, 1});
    RunFrame();
    // Count includes marked entities and CountLive leaves them out, so 2 and 0 together mean both
    // items are on their way out.
    EXPECT_EQ(Count<Item>(), 2);
    EXPECT_EQ(CountLive<Item>(), 0);
    EXPECT_EQ(Count<ItemSpawnEvent>(), 0);
    EXPECT_TRUE(IsMarked(twin));

    RunFrame();
    EXPECT_EQ(Count<Item>(), 0);
}
}  // namespace
}  // namespace Feature::Core

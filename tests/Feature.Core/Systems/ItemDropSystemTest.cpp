/*
 * Checks where item drops come from: weighted tables rolled when an enemy dies, and the start
 * items laid out at Init and again on a reset. The tests fill the configuration first, then add
 * and initialise the system, send drop intents or a reset event, and look at the drop entities
 * after the frame. Drops are not removed by themselves, so they pile up over the frames, and
 * counts are compared with the count before.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemDropSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Support/SystemFixture.h"
#include "engine/Random.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

// One row of a drop table; its chance is its weight divided by the sum of the weights in the
// table.
struct Entry
{
    ItemType item;
    int weight;
};

// Keeps the order of the entries, which decides the range of rolls each one owns.
json DropTable(const std::vector<Entry>& entries)
{
    json table = json::array();
    for (const Entry& e : entries)
    {
        table.push_back({{"item", static_cast<int>(e.item)}, {"weight", e.weight}});
    }
    return table;
}

class ItemDropSystemTest : public Testing::SystemFixture
{
protected:
    /// Drops that are not marked for destruction, in the order they were made.
    std::vector<int> LiveDrops()
    {
        std::vector<int> drops;
        for (const int drop : Entities<ItemDrop>())
        {
            // A reset only marks the old drops, so for the rest of that frame they exist side by
            // side with the new ones.
            if (!IsMarked(drop))
            {
                drops.push_back(drop);
            }
        }
        return drops;
    }
};

// The roll r in [0, W) is handed out from the top of the table: the first entry owns [W - w1, W), the next
// the range below it. A probe before the system draws the same roll from a copy of the generator's state.
TEST_F(ItemDropSystemTest, TheRollPicksTheEntryWhoseRangeFromTheTopHoldsIt)
{
    struct Case
    {
        const char* name;
        std::vector<Entry> table;
        /// Expected item for each roll 0 .. W-1 (one entry for a total of 0).
        std::vector<ItemType> byRoll;
    };
    // In the first case W is 6: the sword owns roll 5, the axe 3 and 4, the bomb 0 to 2. Expected
    // items are listed from roll 0 upwards, so they run opposite to the table.
    const std::vector<Case> cases = {
        {"three entries",
         {{ItemType::Sword, 1}, {ItemType::Axe, 2}, {ItemType::Bomb, 3}},
         {ItemType::Bomb, ItemType::Bomb, ItemType::Bomb, ItemType::Axe, ItemType::Axe, ItemType::Sword}},
        {"nothing three times in four",
         {{ItemType::Nothing, 3}, {ItemType::Sword, 1}},
         {ItemType::Sword, ItemType::Nothing, ItemType::Nothing, ItemType::Nothing}},
        {"zero weights yield the first entry",
         {{ItemType::Shield, 0}, {ItemType::Axe, 0}},
         {ItemType::Shield}},
        {"an empty table drops nothing", {}, {ItemType::Nothing}},
        {"a zero-weight entry between others never wins",
         {{ItemType::RuneAttack, 1}, {ItemType::Crossbow, 0}, {ItemType::RuneDefense, 1}},
         {ItemType::RuneDefense, ItemType::RuneAttack}},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gives each case a new world and configuration, since the loop adds its own probe and
        // system every time.
        TearDown();
        SetUp();
        Config()["enemyElite"] = {{"dropItems", DropTable(c.table)}};
        int total = 0;
        for (const Entry& e : c.table)
        {
            total += e.weight;
        }
        int roll = -1;
        // Added before the system so that it sees the generator just as the system will find it.
        AddProbe(
            [&](Ecs::World&)
            {
                const auto state = Engine::Random::state();
                roll = Engine::Random::Range(0, total);
                // Puts the generator back, so the system draws the same number. Without this the
                // probe would use up the roll and the two would disagree.
                Engine::Random::SetState(state);
            });
        AddSystem<ItemDropSystem>();
        Init();

        std::set<int> rollsSeen;
        // With six possible rolls, the chance that 60 draws miss any of them is about one in ten
        // thousand.
        for (int frame = 0; frame < 60; ++frame)
        {
            const int before = Count<ItemDrop>();
            MakeIntent(ItemDropIntent{EnemyType::Elite, Vector2(1.0f, 2.0f)});
            RunFrame();
            ASSERT_GE(roll, 0);
            rollsSeen.insert(roll);
            // When the weights add up to 0 the roll is 0, which is why those cases list one
            // expected item.
            const ItemType expected = c.byRoll[static_cast<std::size_t>(roll)];
            if (expected == ItemType::Nothing)
            {
                EXPECT_EQ(Count<ItemDrop>(), before) << "roll " << roll;
                continue;
            }
            ASSERT_EQ(Count<ItemDrop>(), before + 1) << "roll " << roll;
            const int drop = Last<ItemDrop>();
            EXPECT_EQ(Get<ItemDrop>(drop).Type, expected) << "roll " << roll;
            EXPECT_EQ(Get<Transform>(drop).Position, Vector2(1.0f, 2.0f));
            EXPECT_EQ(Get<Transform>(drop).Rotation, 0.0f);
            EXPECT_FALSE(IsMarked(drop));
        }
        EXPECT_EQ(rollsSeen.size(), c.byRoll.size()) << "every roll came up";
    }
}

// Weights past 2^31 in sum: each entry still wins in proportion to its weight.
TEST_F(ItemDropSystemTest, WeightsThatAddUpPastTheIntRangeKeepTheirChances)
{
    // Two weights of 2^31 - 1 plus 1 make 2^32 - 1, more than an int can hold.
    constexpr int heaviest = std::numeric_limits<int>::max();
    Config()["enemyElite"] = {
        {"dropItems",
         DropTable({{ItemType::Axe, heaviest}, {ItemType::Sword, heaviest}, {ItemType::Bomb, 1}})}};
    AddSystem<ItemDropSystem>();
    Init();

    std::map<ItemType, int> drops;
    constexpr int rolls = 400;
    for (int i = 0; i < rolls; ++i)
    {
        const int before = Count<ItemDrop>();
        MakeIntent(ItemDropIntent{EnemyType::Elite, Vector2()});
        RunFrame();
        ASSERT_EQ(Count<ItemDrop>(), before + 1);
        ++drops[Get<ItemDrop>(Last<ItemDrop>()).Type];
    }
    // Half and half (a binomial spread of 10 either side); the bomb's one in 2^32 never comes up.
    EXPECT_NEAR(drops[ItemType::Axe], rolls / 2, 40);
    // The tolerance of 40 is four times the spread, so a fair split very rarely falls outside it.
    EXPECT_NEAR(drops[ItemType::Sword], rolls / 2, 40);
    EXPECT_EQ(drops[ItemType::Bomb], 0);
}

TEST_F(ItemDropSystemTest, EachEnemyKindRollsItsOwnTable)
{
    // A single entry of weight 1 makes each roll certain, so the item names the table that was
    // used.
    const std::map<EnemyType, std::pair<const char*, ItemType>> tables = {
        {EnemyType::Boss, {"enemyBoss", ItemType::Bomb}},
        {EnemyType::Normal, {"enemyNormal", ItemType::Sword}},
        {EnemyType::Range, {"enemyRange", ItemType::Crossbow}},
        {EnemyType::Elite, {"enemyElite", ItemType::RuneDefense}},
    };
    for (const auto& [kind, table] : tables)
    {
        Config()[table.first] = {{"dropItems", DropTable({{table.second, 1}})}};
    }
    AddSystem<ItemDropSystem>();
    Init();

    for (const auto& [kind, table] : tables)
    {
        MakeIntent(ItemDropIntent{kind, Vector2()});
        RunFrame();
        EXPECT_EQ(Get<ItemDrop>(Last<ItemDrop>()).Type, table.second) << static_cast<int>(kind);
    }
    EXPECT_EQ(Count<ItemDrop>(), 4);

    // Count is not a kind of enemy and has no table; the lookup throws out of the frame instead of
    // dropping nothing.
    MakeIntent(ItemDropIntent{EnemyType::Count, Vector2()});
    EXPECT_THROW(RunFrame(), std::out_of_range);
}

TEST_F(ItemDropSystemTest, StartItemsLieInOrderBesideTheHeroBeforeTheFirstFrame)
{
    Config()["heroPosition"] = {{"x", -2.0f}, {"y", 4.0f}};
    Config()["startItems"] =
        json::array({static_cast<int>(ItemType::Sword), static_cast<int>(ItemType::Shield),
                     static_cast<int>(ItemType::Sword)});
    AddSystem<ItemDropSystem>();
    Init();

    const std::vector<ItemType> expected = {ItemType::Sword, ItemType::Shield, ItemType::Sword};
    // Read straight after Init with no frame run, in the order the drops were made.
    const std::vector<int> drops = Entities<ItemDrop>();
    ASSERT_EQ(drops.size(), expected.size());
    std::set<float> offsets;
    for (std::size_t i = 0; i < drops.size(); ++i)
    {
        EXPECT_EQ(Get<ItemDrop>(drops[i]).Type, expected[i]);
        const Transform& transform = Get<Transform>(drops[i]);
        // Only x is drawn at random, between the two offsets from the hero; y stays at the hero's
        // height.
        EXPECT_GE(transform.Position.x, -2.0f + ItemDropSystem::StartItemMinOffset);
        EXPECT_LE(transform.Position.x, -2.0f + ItemDropSystem::StartItemMaxOffset);
        EXPECT_EQ(transform.Position.y, 4.0f);
        EXPECT_EQ(transform.Rotation, 0.0f);
        offsets.insert(transform.Position.x);
    }
    // Equal positions would collapse in the set and leave fewer than three.
    EXPECT_EQ(offsets.size(), 3u) << "each start item draws its own place";
}

// A new game clears the battlefield, lays the start items out again, and the kills of that frame (the old
// game's) drop nothing.
TEST_F(ItemDropSystemTest, AResetReplacesTheDropsWithTheStartItems)
{
    Config()["startItems"] = json::array({static_cast<int>(ItemType::Axe)});
    Config()["enemyNormal"] = {{"dropItems", DropTable({{ItemType::Bomb, 1}})}};
    AddSystem<ItemDropSystem>();
    Init();
    MakeIntent(ItemDropIntent{EnemyType::Normal, Vector2()});
    RunFrame();
    const std::vector<int> before = Entities<ItemDrop>();
    // The axe laid out at Init plus the bomb from the kill.
    ASSERT_EQ(before.size(), 2u);

    // Both arrive in the same frame: the reset wins and the kill's certain bomb must not appear.
    MakeIntent(GameResetEvent{});
    MakeIntent(ItemDropIntent{EnemyType::Normal, Vector2()});
    RunFrame();
    for (const int drop : before)
    {
        EXPECT_TRUE(IsMarked(drop));
    }
    const std::vector<int> live = LiveDrops();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(Get<ItemDrop>(live.front()).Type, ItemType::Axe);

    // The two marked drops are removed now, leaving the new axe.
    RunFrame();
    EXPECT_EQ(Count<ItemDrop>(), 1);
}
}  // namespace
}  // namespace Feature::Core

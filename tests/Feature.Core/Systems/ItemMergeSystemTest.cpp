/*
 * Feeds merge requests through ItemMergeSystem and ItemUpgradeSystem and checks which pairs of
 * entities combine. A table drives the single test: a row describes source and destination, files
 * one ItemMergeIntent and runs one frame, after which the test expects either the whole result of
 * a merge or two untouched entities. The rows share one world, so an iteration has to remove its
 * entities and run another frame before the next row starts.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemMergeSystem.h"

#include <gtest/gtest.h>

#include <optional>

#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Systems/Logic/ItemUpgradeSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class ItemMergeSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<ItemMergeSystem>();
        // Added after the merge system because the checks expect the raised level and the upgrade
        // event after a single frame.
        AddSystem<ItemUpgradeSystem>();
        Init();
    }

    /// An item, or for nullopt another kind of entity (one with a Transform).
    int MakeEntity(const std::optional<Item>& item)
    {
        const int entity = NewEntity();
        if (item)
        {
            Add(entity, *item);
        }
        else
        {
            Add<Transform>(entity);
        }
        return entity;
    }
};

TEST_F(ItemMergeSystemTest, OnlyTwoItemsOfTheSameTypeAndLevelBelowTheMaximumMerge)
{
    struct Case
    {
        const char* name;
        std::optional<Item> source;  ///< nullopt: an entity without Item
        std::optional<Item> destination;
        // The flags default to false, so a row that gives only the two items expects no merge.
        bool sameEntity = false;
        bool destinationLeaving = false;
        bool merges = false;
    };
    const Case cases[] = {
        {"two level-1 swords", Item{ItemType::Sword, 1}, Item{ItemType::Sword, 1}, false, false, true},
        {"two level-2 shields", Item{ItemType::Shield, 2}, Item{ItemType::Shield, 2}, false, false, true},
        {"levels 1 and 2", Item{ItemType::Sword, 1}, Item{ItemType::Sword, 2}},
        {"levels 2 and 1", Item{ItemType::Sword, 2}, Item{ItemType::Sword, 1}},
        {"two level-3 swords", Item{ItemType::Sword, 3}, Item{ItemType::Sword, 3}},
        {"sword onto axe", Item{ItemType::Sword, 1}, Item{ItemType::Axe, 1}},
        {"the item onto itself", Item{ItemType::Bomb, 1}, Item{ItemType::Bomb, 1}, true},
        {"onto something that is not an item", Item{ItemType::Bomb, 1}, std::nullopt},
        {"from something that is not an item", std::nullopt, Item{ItemType::Bomb, 1}},
        {"onto an item leaving this frame", Item{ItemType::Axe, 1}, Item{ItemType::Axe, 1}, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int source = MakeEntity(c.source);
        // With sameEntity the row's destination value goes unused: both indices of the request
        // name the one entity.
        const int destination = c.sameEntity ? source : MakeEntity(c.destination);
        if (c.destinationLeaving)
        {
            // The mark is set before the frame runs, so the merge system already finds the
            // destination leaving.
            Add<DestroyIntent>(destination);
        }
        MakeIntent(ItemMergeIntent{source, destination, Vector2(0.5f, -1.0f)});
        RunFrame();

        if (c.merges)
        {
            EXPECT_TRUE(IsMarked(source));
            EXPECT_FALSE(IsMarked(destination));
            // The destination survives one level higher while the source goes: two level-1 swords
            // leave one level-2 sword.
            EXPECT_EQ(Get<Item>(destination).Level, c.source->Level + 1);
            EXPECT_EQ(Get<Item>(destination).Type, c.source->Type);
            EXPECT_EQ(Get<ItemUpgradeIntent>(Single<ItemUpgradeIntent>()).NewLevel, c.source->Level + 1);
            EXPECT_EQ(Get<ItemUpgradeEvent>(Single<ItemUpgradeEvent>()).ItemIndex, destination);
            EXPECT_EQ(Get<ItemRemoveEvent>(Single<ItemRemoveEvent>()).ItemIndex, source);
            const EffectPlayIntent effect = Get<EffectPlayIntent>(Last<EffectPlayIntent>());
            EXPECT_EQ(effect.EffectType, EffectType::Merge);
            // Items made here have no Transform, so this position can only have come from the
            // request.
            EXPECT_EQ(effect.Position, Vector2(0.5f, -1.0f));
        }
        else
        {
            // The destination's mark is not checked here, since one row sets it itself.
            EXPECT_FALSE(IsMarked(source));
            EXPECT_EQ(Count<ItemUpgradeIntent>() + Count<ItemUpgradeEvent>() + Count<ItemRemoveEvent>(), 0);
            if (c.source)
            {
                EXPECT_EQ(Get<Item>(source).Level, c.source->Level);
            }
            if (c.destination && !c.sameEntity)
            {
                EXPECT_EQ(Get<Item>(destination).Level, c.destination->Level);
            }
        }
        // A merged source is marked but still exists after its frame, so it can be deleted
        // directly like the others.
        World().DelEntity(source);
        if (!c.sameEntity && World().IsEntityAlive(destination))
        {
            World().DelEntity(destination);
        }
        // Lets one-frame requests and events expire; leftovers would spoil the next row's zero
        // counts.
        RunFrame();
    }
}
}  // namespace
}  // namespace Feature::Core

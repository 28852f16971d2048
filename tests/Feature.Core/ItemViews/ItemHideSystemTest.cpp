/*
 * Checks which of two objects is visible while an item is dragged: the item's own or its twin's.
 * The twin entity names its item through ItemTwin, and the system uses that link to switch the
 * sprite renderers. A DestroyIntent on the twin reverses the choice within the same frame, so the
 * player never sees both or neither.
 */
#include "Feature.Core/Ecs/Systems/View/ItemHideSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

// A dragged item and its twin, each an instance with its sprite a level below the root.
class ItemHideSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        AddSystem<ItemHideSystem>();
        Init();
        Engine::GameObject* prefab = MakeItemTemplate("Shield_1");
        item = World().NewEntity();
        Add(item, Item{ItemType::Shield, 1});
        itemObject = Engine::Object::Instantiate(*prefab);
        // With physics off the item stays at the position set next, which the first test compares
        // after the release.
        itemObject->GetComponent<Engine::Rigidbody2D>()->SetSimulated(false);
        itemObject->transform()->SetLocalPosition({1.0f, -1.0f, 0.0f});
        Add(item, Viewable{itemObject});
        twin = World().NewEntity();
        Add(twin, ItemTwin{item});
        twinObject = Engine::Object::Instantiate(*prefab);
        Add(twin, Viewable{twinObject});
    }

    bool ItemShown() { return SpriteOf(itemObject)->enabled(); }
    bool TwinShown() { return SpriteOf(twinObject)->enabled(); }

    int item = -1;
    int twin = -1;
    Engine::GameObject* itemObject = nullptr;
    Engine::GameObject* twinObject = nullptr;
};

TEST_F(ItemHideSystemTest, OnlyTheTwinIsSeenWhileDraggingAndTheItemReturnsInTheReleaseFrame)
{
    RunFrames(1);
    EXPECT_FALSE(ItemShown());
    EXPECT_TRUE(TwinShown());
    // Further frames must keep the same state, so the hiding does not flicker while the drag
    // lasts.
    RunFrames(10);
    EXPECT_FALSE(ItemShown());
    EXPECT_TRUE(TwinShown());

    Add<DestroyIntent>(twin);  // released in place: no merge, no throw
    RunFrames(1);
    EXPECT_TRUE(ItemShown());
    EXPECT_FALSE(TwinShown());
    EXPECT_EQ(itemObject->transform()->localPosition(), Engine::Vector3(1.0f, -1.0f, 0.0f));
}

TEST_F(ItemHideSystemTest, ATwinWhoseItemHasNoObjectOnlyShowsItself)
{
    // Cuts the entity off from its object before any frame has run. The object itself lives on,
    // which is why its sprite can still be checked and must never have been hidden.
    World().GetPool<Viewable>().Del(item);
    RunFrames(1);
    EXPECT_TRUE(TwinShown());
    EXPECT_TRUE(ItemShown()) << "untouched";
}
}  // namespace
}  // namespace Feature::Core

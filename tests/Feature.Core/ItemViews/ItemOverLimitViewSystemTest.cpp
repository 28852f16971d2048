/*
 * Checks the warning on items that have been over the limit line for some time. The ItemOverLimit
 * component is the only switch: while an item has it, the sprite is tinted and a countdown label
 * shows the time left, and once it is gone both go back. Tests set the elapsed time directly
 * instead of waiting for it.
 */
#include "Feature.Core/Ecs/Systems/View/ItemOverLimitViewSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

class ItemOverLimitViewSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        Config()["timeToItemsRemove"] = 5.0;
        AddSystem<ItemOverLimitViewSystem>();
        Init();
    }

    /// An item's object as the templates make it: the sprite on the root, a hidden countdown label.
    int MakeItem()
    {
        Engine::GameObject* object = Engine::GameObject::Create("item");
        object->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject* countdown =
            Engine::GameObject::Create(ItemOverLimitViewSystem::CountdownName, object->transform());
        countdown->AddComponent<Engine::Text>();
        // Starts hidden so that a visible label in a test can only be the system's work.
        countdown->SetActive(false);
        const int item = World().NewEntity();
        Add<Item>(item);
        Add(item, Viewable{object});
        return item;
    }

    Engine::GameObject* CountdownOf(int item)
    {
        // Uses the result of Find without a check, so the item must come from MakeItem, which adds
        // the label child.
        return ObjectOf(item)->transform()->Find(ItemOverLimitViewSystem::CountdownName)->gameObject();
    }
};

TEST_F(ItemOverLimitViewSystemTest, AnItemOverTheLineIsRedAndCountsDownUprightUntilItSinks)
{
    const int over = MakeItem();
    const int below = MakeItem();
    // The label is a child and would turn with the item, so the system has to cancel these 120
    // degrees.
    ObjectOf(over)->transform()->SetLocalRotation(120.0f);
    Add(over, ItemOverLimit{1.2f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(SpriteOf(ObjectOf(over))->color(), ItemOverLimitViewSystem::WarningColor);
    ASSERT_TRUE(CountdownOf(over)->activeSelf());
    EXPECT_EQ(CountdownOf(over)->GetComponent<Engine::Text>()->text(), "4") << "3.8 s left reads as 4";
    EXPECT_NEAR(CountdownOf(over)->transform()->rotation(), 0.0f, 1e-4f) << "the number stays upright";
    EXPECT_EQ(SpriteOf(ObjectOf(below))->color(), Engine::Color::white());
    EXPECT_FALSE(CountdownOf(below)->activeSelf());

    // 5 - 4.9 leaves about 0.1 s, which rounds up to 1; the label does not read 0 while time
    // remains.
    Get<ItemOverLimit>(over).Elapsed = 4.9f;
    RunFrames(1);
    EXPECT_EQ(CountdownOf(over)->GetComponent<Engine::Text>()->text(), "1");

    World().GetPool<ItemOverLimit>().Del(over);  // it sank below the line
    RunFrames(1);
    EXPECT_EQ(SpriteOf(ObjectOf(over))->color(), Engine::Color::white());
    EXPECT_FALSE(CountdownOf(over)->activeSelf());
}
}  // namespace
}  // namespace Feature::Core

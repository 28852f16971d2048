#include "Feature.Core/Ecs/Systems/Logic/BackpackLimitSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Support/SystemFixture.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Feature::Core
{
namespace
{
using ::testing::ElementsAre;

class BackpackLimitSystemTest : public Testing::SystemFixture
{
protected:
    // A power of two, so times add up exactly.
    static constexpr float Frame = 1.0f / 64.0f;
    static constexpr float Line = 1.5f;

    void Start(float flashAfter, float removeAfter)
    {
        Config()["limitLinePosition"] = Line;
        Config()["timeToItemsFlash"] = flashAfter;
        Config()["timeToItemsRemove"] = removeAfter;
        AddSystem<BackpackLimitSystem>();
        Init();
    }

    /// An item whose view is laid out like the templates: the sprite one level below the root.
    int MakeItem(float y)
    {
        const int item = NewEntity();
        Add(item, Item{ItemType::Sword, 1});
        Engine::GameObject* root = Engine::GameObject::Create("Item");
        Engine::GameObject* art = Engine::GameObject::Create("Art", root->transform());
        art->AddComponent<Engine::SpriteRenderer>();
        Add(item, Viewable{root});
        MoveTo(item, y);
        return item;
    }
    void MoveTo(int item, float y) { Get<Viewable>(item).Object->transform()->SetPosition({0.3f, y, 0.0f}); }
    bool Visible(int item)
    {
        return Get<Viewable>(item).Object->GetComponentInChildren<Engine::SpriteRenderer>()->enabled();
    }
    /// Lengths of the runs of equal visibility over `frames` frames, starting with a visible run.
    std::vector<int> VisibilityRuns(int item, int frames)
    {
        std::vector<int> runs{0};
        bool visible = true;
        for (int i = 0; i < frames; ++i)
        {
            RunFrame(Frame);
            if (Visible(item) != visible)
            {
                visible = !visible;
                runs.push_back(0);
            }
            ++runs.back();
        }
        return runs;
    }
};

TEST_F(BackpackLimitSystemTest, OnlyAnItemStrictlyAboveTheLineIsOverTheLimit)
{
    Start(3.0f, 3.0f);
    const int below = MakeItem(Line - 1.0f);
    const int onTheLine = MakeItem(Line);
    const int above = MakeItem(Line + 0.001f);
    const int noViewYet = NewEntity();
    Add(noViewYet, Item{ItemType::Axe, 1});
    RunFrame(Frame);
    EXPECT_FALSE(Has<ItemOverLimit>(below));
    EXPECT_FALSE(Has<ItemOverLimit>(onTheLine));
    EXPECT_FALSE(Has<ItemOverLimit>(noViewYet));
    ASSERT_TRUE(Has<ItemOverLimit>(above));
    EXPECT_FLOAT_EQ(Get<ItemOverLimit>(above).Elapsed, Frame);
    EXPECT_FALSE(IsMarked(above)) << "the mark is never paired with destruction";
}

// Half a second above the line, then blinking in 0.2 s cycles: the first flashing frame only starts the
// cycle, then about 0.1 s hidden and 0.1 s shown. At one and a half seconds the item leaves the game.
TEST_F(BackpackLimitSystemTest, AnItemAboveTheLineFlashesThenLeavesTheGame)
{
    Start(0.5f, 1.5f);
    const int item = MakeItem(Line + 1.0f);

    // 32 frames reach 0.5 s: the last of them starts the cycle and still shows the item.
    EXPECT_THAT(VisibilityRuns(item, 32), ElementsAre(32));
    EXPECT_THAT(VisibilityRuns(item, 26), ElementsAre(0, 6, 7, 6, 7));
    EXPECT_FALSE(IsMarked(item));
    EXPECT_EQ(Count<ItemRemoveEvent>(), 0);

    RunFrames(64 + 32 - 32 - 26 - 1, Frame);
    EXPECT_FALSE(IsMarked(item)) << "one frame short of 1.5 s";
    RunFrame(Frame);
    EXPECT_TRUE(IsMarked(item));
    EXPECT_EQ(Get<ItemRemoveEvent>(Single<ItemRemoveEvent>()).ItemIndex, item);
    EXPECT_TRUE(IsMarked(Single<ItemRemoveEvent>()));
}

TEST_F(BackpackLimitSystemTest, WithARemoveTimeNotAfterTheFlashTimeTheItemGoesWithoutFlashing)
{
    Start(1.0f, 0.5f);
    const int item = MakeItem(Line + 1.0f);
    EXPECT_THAT(VisibilityRuns(item, 32), ElementsAre(32));
    EXPECT_TRUE(IsMarked(item));
}

// Sinking to the line shows a hidden item at once and forgets its time; rising again counts from zero.
TEST_F(BackpackLimitSystemTest, SinkingBackMakesTheItemSafeAndResetsItsTime)
{
    Start(0.5f, 1.0f);
    const int item = MakeItem(Line + 1.0f);
    RunFrames(34, Frame);
    ASSERT_FALSE(Visible(item)) << "hidden by a flash";

    MoveTo(item, Line);
    RunFrame(Frame);
    EXPECT_FALSE(Has<ItemOverLimit>(item));
    EXPECT_TRUE(Visible(item));

    MoveTo(item, Line + 0.5f);
    RunFrames(63, Frame);
    EXPECT_FALSE(IsMarked(item));
    RunFrame(Frame);
    EXPECT_TRUE(IsMarked(item)) << "a full second after rising again";
}
}  // namespace
}  // namespace Feature::Core

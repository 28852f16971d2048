/*
 * Checks the object built for an item lying in the level as a drop. The test supplies axe
 * templates and a parent, adds an entity with ItemDrop, and runs one frame for the system to
 * create the view. It then looks at template, parent, scale, layer and physics, and runs on to see
 * that nothing changes.
 */
#include "Feature.Core/Ecs/Systems/View/ItemDropViewSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

class ItemDropViewSystemTest : public ViewSystemFixture
{
};

TEST_F(ItemDropViewSystemTest, ADropIsAHalfSizedLevelOneItemThatPhysicsLeavesAlone)
{
    // Level one has its own scale of 2, so the 0.5 expected later can only come from the system
    // replacing it.
    const GameplayContext::TemplatesData::Levels axes{MakeItemTemplate("Axe_1", {2.0f, 2.0f, 1.0f}),
                                                      MakeItemTemplate("Axe_2"), MakeItemTemplate("Axe_3")};
    Context().Templates = GameplayContext::TemplatesData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, {}, {}, {}, axes, {}, {}, {}, {},
                                                         {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    Engine::Transform* parent = MakeViewParent({0.0f, 4.0f, 0.0f});
    AddSystem<ItemDropViewSystem>();
    Init();

    const int drop = World().NewEntity();
    Add(drop, ItemDrop{ItemType::Axe});
    RunFrames(1);

    Engine::GameObject* object = ObjectOf(drop);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), axes[0]->name());
    EXPECT_EQ(object->transform()->parent(), parent);
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(0.5f, 0.5f, 0.0f))
        << "not the template's own";
    // The body stays on the copy but is switched off; otherwise gravity would pull the drop down
    // during the frames below.
    EXPECT_FALSE(object->GetComponent<Engine::Rigidbody2D>()->simulated());
    EXPECT_EQ(SpriteOf(object)->sortingLayerName(), ItemDropViewSystem::DropsLayoutName);

    const Engine::Vector3 place = object->transform()->localPosition();
    RunFrames(60);
    // The same pointer after 60 frames shows that the view is made once, not again in each frame.
    EXPECT_EQ(ObjectOf(drop), object);
    EXPECT_EQ(object->transform()->localPosition(), place) << "a drop does not fall";
}
}  // namespace
}  // namespace Feature::Core

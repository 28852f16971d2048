/*
 * Starts the layout system in a view fixture, then reads the scene back through the entities it
 * made: one view parent, one background and one backpack. Everything the system needs, the camera
 * place and the backpack's place and scale, has to be set before Start(), because the layout is
 * built at initialisation and later frames add nothing. The other two tests follow teardown, once
 * with the level still in the scene and once after it has been destroyed from outside.
 */
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Background.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "ecs/Filter.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Camera.h"

namespace Feature::Core
{
namespace
{
class LevelLayoutInitSystemTest : public Testing::ViewFixture
{
protected:
    // Finds the entity by filtering on one component type. The count check does not stop the test,
    // so First() is still called when the count is wrong.
    template <class Tag>
    int Single()
    {
        auto& filter = World().Filter<Tag>().End();
        EXPECT_EQ(filter.GetEntitiesCount(), 1) << Tag::Name;
        return filter.First();
    }
};

TEST_F(LevelLayoutInitSystemTest, PutsTheLevelInFrontOfTheCameraWithBackgroundAndBackpackUnderIt)
{
    Camera().transform()->SetPosition({1.0f, 2.0f, -10.0f});
    Config()["backpackPosition"] = {{"x", 0.5f}, {"y", -2.0f}};
    Config()["backpackScale"] = {{"x", 1.5f}, {"y", 0.75f}};
    AddView<LevelLayoutInitSystem>();
    Start();

    const int viewParent = Single<SimulationViewParent>();
    ASSERT_TRUE(Has<ViewTransform>(viewParent));
    Engine::Transform* parent = Get<ViewTransform>(viewParent).Value;
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject()->name(), "LevelParent");
    EXPECT_EQ(parent->parent(), nullptr);
    // The parent keeps the camera's x and y and lies 5 units further along z: -10 + 5 = -5.
    EXPECT_EQ(parent->position(), Engine::Vector3(1.0f, 2.0f, -5.0f));
    EXPECT_EQ(parent->localScale(), Engine::Vector3(0.6f, 0.6f, 0.0f));

    Engine::GameObject* background = ObjectOf(Single<Background>());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->name(), "Background");
    EXPECT_EQ(background->transform()->parent(), parent);

    const int backpack = Single<Backpack>();
    Engine::GameObject* backpackObject = ObjectOf(backpack);
    ASSERT_NE(backpackObject, nullptr);
    EXPECT_EQ(backpackObject->name(), "Backpack");
    EXPECT_EQ(backpackObject->transform()->parent(), parent);
    // The configured place is a world position, not an offset from the parent. With the parent at
    // x = 1 and scaled by 0.6, a local x of 0.5 would end up at 1.3 instead of 0.5.
    const Engine::Vector3 world = backpackObject->transform()->position();
    EXPECT_NEAR(world.x, 0.5f, 1e-5f);
    EXPECT_NEAR(world.y, -2.0f, 1e-5f);
    EXPECT_NEAR(world.z, -5.0f, 1e-5f) << "the level's zero z scale keeps its views in its plane";
    EXPECT_EQ(backpackObject->transform()->localScale(), Engine::Vector3(1.5f, 0.75f, 1.0f));
    EXPECT_FALSE(Has<Transform>(backpack)) << "nothing in the simulation moves the backpack";

    RunFrames(3);
    EXPECT_EQ(World().Filter<Backpack>().End().GetEntitiesCount(), 1) << "made at initialisation only";
}

TEST_F(LevelLayoutInitSystemTest, DestroyRemovesTheLevelParentWithEveryViewUnderIt)
{
    AddView<LevelLayoutInitSystem>();
    Start();
    // An ObjectRef turns false once its object is destroyed, so it can still be tested after
    // teardown, when a plain pointer would dangle.
    Engine::ObjectRef<Engine::GameObject> parent =
        Get<ViewTransform>(Single<SimulationViewParent>()).Value->gameObject();
    Engine::ObjectRef<Engine::GameObject> backpack = ObjectOf(Single<Backpack>());
    Engine::ObjectRef<Engine::GameObject> unitView =
        Engine::Object::Instantiate(*Context().Templates.Hero(), parent->transform());
    RunFrames(1);
    ASSERT_TRUE(parent && backpack && unitView);

    StopAndDestroy();
    RunFrames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(backpack);
    EXPECT_FALSE(unitView);
}

TEST_F(LevelLayoutInitSystemTest, DestroyAfterTheSceneIsGoneDoesNothing)
{
    AddView<LevelLayoutInitSystem>();
    Start();
    // The frame after this call lets the destruction finish, so teardown meets a parent that is
    // already gone.
    Engine::Object::Destroy(Get<ViewTransform>(Single<SimulationViewParent>()).Value->gameObject());
    RunFrames(1);
    EXPECT_NO_THROW(StopAndDestroy());
}
}  // namespace
}  // namespace Feature::Core

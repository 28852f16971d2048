#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
class TransformApplySystemTest : public Testing::ViewFixture
{
};

TEST_F(TransformApplySystemTest, EveryFrameTheObjectTakesTheSimulatedWorldPlaceAndRotation)
{
    AddView<LevelLayoutInitSystem>();
    AddView<TransformApplySystem>();
    Camera().transform()->SetPosition({0.5f, -1.0f, -10.0f});
    Start();
    Engine::Transform* parent = ObjectOf(World().Filter<Viewable>().End().First())->transform()->parent();
    parent->SetLocalRotation(15.0f);  // a turned level still shows the simulation's world values

    const int moving = World().NewEntity();
    Add(moving, Transform{{1.0f, 2.0f}, 45.0f});
    Add(moving, Viewable{Engine::Object::Instantiate(*Context().Templates.Hero(), parent)});
    const int resting = World().NewEntity();
    Add(resting, Viewable{Engine::Object::Instantiate(*Context().Templates.Hero(), parent)});
    ObjectOf(resting)->transform()->SetLocalPosition({3.0f, 3.0f, 0.0f});

    for (const Transform& step : {Transform{{1.0f, 2.0f}, 45.0f}, Transform{{-3.5f, 0.25f}, -90.0f}})
    {
        Get<Transform>(moving) = step;
        RunFrames(1);
        const Engine::Vector3 at = ObjectOf(moving)->transform()->position();
        EXPECT_NEAR(at.x, step.Position.x, 1e-4f);
        EXPECT_NEAR(at.y, step.Position.y, 1e-4f);
        EXPECT_NEAR(at.z, parent->position().z, 1e-4f)
            << "the level's zero z scale keeps its views in its plane";
        EXPECT_NEAR(ObjectOf(moving)->transform()->rotation(), step.Rotation, 1e-4f);
    }
    EXPECT_EQ(ObjectOf(resting)->transform()->localPosition(), Engine::Vector3(3.0f, 3.0f, 0.0f))
        << "an object without a simulated Transform is left where it is";
}
}  // namespace
}  // namespace Feature::Core

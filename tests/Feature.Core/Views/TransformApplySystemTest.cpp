/*
 * Checks that a scene object ends each frame at the world place and rotation held by its entity's
 * simulated Transform, whatever its parent does. The EitherWay parameter runs each test twice, and
 * the results have to agree: the cases are named "Kept" and "WrittenEveryFrame". The layout system
 * supplies the turned and scaled parent under which the hero copies are made. The second test
 * disturbs the view, then the parent, then the object itself, while the simulated values stay the
 * same.
 */
#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"
#include "support/EitherWay.h"

namespace Feature::Core
{
namespace
{
using TransformApplySystemTest = EitherWay<Testing::ViewFixture, Engine::FastPaths::Path::ViewWrites>;

TEST_P(TransformApplySystemTest, EveryFrameTheObjectTakesTheSimulatedWorldPlaceAndRotation)
{
    AddView<LevelLayoutInitSystem>();
    AddView<TransformApplySystem>();
    Camera().transform()->SetPosition({0.5f, -1.0f, -10.0f});
    Start();
    // The layout system has already made entities with views, so the first of them leads to the
    // level parent. This works only after Start().
    Engine::Transform* parent = ObjectOf(World().Filter<Viewable>().End().First())->transform()->parent();
    parent->SetLocalRotation(15.0f);  // a turned level still shows the simulation's world values

    const int moving = World().NewEntity();
    Add(moving, Transform{{1.0f, 2.0f}, 45.0f});
    Add(moving, Viewable{Engine::Object::Instantiate(*Context().Templates.Hero(), parent)});
    // This entity gets a view but no Transform, so the system has nothing to apply and must not
    // reset the object to the origin.
    const int resting = World().NewEntity();
    Add(resting, Viewable{Engine::Object::Instantiate(*Context().Templates.Hero(), parent)});
    ObjectOf(resting)->transform()->SetLocalPosition({3.0f, 3.0f, 0.0f});

    // The first step repeats the values the entity was made with; the second changes place and
    // rotation, including a negative angle.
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

TEST_P(TransformApplySystemTest, AViewMovedByAnythingElseTakesTheSameSimulatedPlaceAgain)
{
    AddView<LevelLayoutInitSystem>();
    AddView<TransformApplySystem>();
    Start();
    Engine::Transform* parent = ObjectOf(World().Filter<Viewable>().End().First())->transform()->parent();
    const int unit = World().NewEntity();
    Add(unit, Transform{{1.0f, 2.0f}, 30.0f});
    Add(unit, Viewable{Engine::Object::Instantiate(*Context().Templates.Hero(), parent)});
    RunFrames(2);
    Engine::Transform* view = ObjectOf(unit)->transform();
    // These local values were produced by the system from the world values and the parent, so they
    // serve as the reference for the checks that follow.
    const Engine::Vector3 local = view->localPosition();
    const float localRotation = view->localRotation();

    // The simulated Transform does not change here. A shortcut that compared only simulated values
    // with the last ones would skip the write and leave the view at (5, 5).
    view->SetLocalPosition({5.0f, 5.0f, 0.0f});
    view->SetLocalRotation(0.0f);
    RunFrames(1);
    EXPECT_EQ(view->localPosition(), local) << "moved from outside";
    EXPECT_EQ(view->localRotation(), localRotation);

    // Now the view's own local values are untouched but no longer right: to stay at world (1, 2)
    // with rotation 30 they have to be worked out again from the moved parent.
    parent->SetLocalPosition(parent->localPosition() + Engine::Vector3(1.0f, 0.0f, 0.0f));
    parent->SetLocalRotation(parent->localRotation() + 10.0f);
    RunFrames(1);
    EXPECT_NEAR(view->position().x, 1.0f, 1e-4f) << "the level moved and turned under it";
    EXPECT_NEAR(view->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(view->rotation(), 30.0f, 1e-4f);

    // Another object for the same entity.
    Engine::GameObject* replaced = Engine::Object::Instantiate(*Context().Templates.Hero(), parent);
    // The entity and its Transform stay as they were and only the object changes, so anything
    // remembered for the old object must not be taken as valid for the new one.
    Get<Viewable>(unit).Object = replaced;
    RunFrames(1);
    EXPECT_NEAR(replaced->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(replaced->transform()->rotation(), 30.0f, 1e-4f);
}

// Runs the suite with both parameter values; true gives the name "Kept", false
// "WrittenEveryFrame".
INSTANTIATE_TEST_SUITE_P(Ways, TransformApplySystemTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "WrittenEveryFrame"; });
}  // namespace
}  // namespace Feature::Core

/*
 * Checks that MoveSystem advances Movable and Rotatable by their speed times the frame time and
 * copies the results into Transform. Movable and Rotatable hold the true state, and each writes
 * only its own half of the Transform.
 */
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Rotatable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
/// Frames of a quarter second keep every sum exact.
constexpr float Dt = 0.25f;

class MoveSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<MoveSystem>();
        Init();
    }
};

TEST_F(MoveSystemTest, IntegratesVelocityAndWritesTheTransform)
{
    const int walker = NewEntity();
    // Two frames make half a second: x goes 1 - 2 x 0.5 = 0 and y goes 2 + 0.5 x 0.5 = 2.25. The
    // Transform's 9, 9 plays no part.
    Add(walker, Movable{{1.0f, 2.0f}, {-2.0f, 0.5f}});
    Add(walker, Transform{{9.0f, 9.0f}, 30.0f});
    // Standing still, the transform is still overwritten: a value written only there is lost.
    const int standing = NewEntity();
    Add(standing, Movable{{3.0f, 4.0f}, {0.0f, 0.0f}});
    Add(standing, Transform{{7.0f, 7.0f}, 0.0f});

    RunFrames(2, Dt);

    EXPECT_EQ(Get<Movable>(walker).Position, Vector2(0.0f, 2.25f));
    EXPECT_EQ(Get<Transform>(walker).Position, Vector2(0.0f, 2.25f));
    EXPECT_EQ(Get<Transform>(walker).Rotation, 30.0f) << "rotation belongs to Rotatable";
    EXPECT_EQ(Get<Transform>(standing).Position, Vector2(3.0f, 4.0f));
}

TEST_F(MoveSystemTest, RotationIntegratesWithoutWrapping)
{
    const int spinner = NewEntity();
    Add(spinner, Rotatable{90.0f, -1000.0f});
    Add(spinner, Transform{{1.0f, 1.0f}, 0.0f});

    RunFrame(Dt);
    // 90 - 1000 x 0.25 = -160, and three more frames take off 750 to reach -910.
    EXPECT_EQ(Get<Rotatable>(spinner).Rotation, -160.0f);
    EXPECT_EQ(Get<Transform>(spinner).Rotation, -160.0f);
    RunFrames(3, Dt);
    EXPECT_EQ(Get<Transform>(spinner).Rotation, -910.0f);
    EXPECT_EQ(Get<Transform>(spinner).Position, Vector2(1.0f, 1.0f)) << "no Movable: the position stays";
}

TEST_F(MoveSystemTest, EntitiesWithoutATransformAreNotMoved)
{
    const int movable = NewEntity();
    Add(movable, Movable{{1.0f, 1.0f}, {1.0f, 1.0f}});
    const int rotatable = NewEntity();
    Add(rotatable, Rotatable{10.0f, 100.0f});

    RunFrame(Dt);
    // The component itself stays put: without a Transform the step is skipped altogether,
    // otherwise x would be 1.25 and the angle 35.
    EXPECT_EQ(Get<Movable>(movable).Position, Vector2(1.0f, 1.0f));
    EXPECT_EQ(Get<Rotatable>(rotatable).Rotation, 10.0f);
}
}  // namespace
}  // namespace Feature::Core

/*
 * Checks that a shake moves the backpack on a sine wave and ends at the exact rest position. The
 * intent carries the duration and the rest position, and its removal by the system is the sign
 * that the shake is over. Tests read the object's local position after each frame and compare it
 * with the same formula or with the rest position.
 */
#include "Feature.Core/Ecs/Systems/View/BackpackShakeSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/BackpackShakeIntent.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "engine/Time.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

class BackpackShakeSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        Config()["shakeSpeed"] = 50.0f;
        Config()["shakeAmplitude"] = {{"x", 0.1f}, {"y", 0.2f}};
        AddSystem<BackpackShakeSystem>();
        Init();
        object = Engine::GameObject::Create("backpack");
        object->transform()->SetLocalPosition(home);
        backpack = World().NewEntity();
        Add<Backpack>(backpack);
        Add(backpack, Viewable{object});
    }

    void Shake(float duration) { Add(backpack, BackpackShakeIntent{duration, home}); }
    Engine::Vector3 Place() const { return object->transform()->localPosition(); }

    const Engine::Vector3 home{1.0f, -2.0f, 3.0f};
    Engine::GameObject* object = nullptr;
    int backpack = -1;
};

TEST_F(BackpackShakeSystemTest, TheBackpackSwingsAlongOneLineAndReturnsExactlyHome)
{
    Shake(0.25f);
    int frames = 0;
    // The limit of 100 frames makes a shake that never ends fail the count below instead of
    // hanging the test.
    while (Has<BackpackShakeIntent>(backpack) && frames < 100)
    {
        RunFrames(1);
        ++frames;
        // In the frame that removes the intent the backpack is already back, so the sine no longer
        // describes its place.
        if (!Has<BackpackShakeIntent>(backpack))
        {
            break;
        }
        // One sine value serves both axes, which keeps the offsets in the ratio 0.1 to 0.2 and so
        // on a line.
        const float s = std::sin(50.0f * Engine::Time::time());
        EXPECT_NEAR(Place().x, home.x + 0.1f * s, 1e-5f) << "frame " << frames;
        EXPECT_NEAR(Place().y, home.y + 0.2f * s, 1e-5f) << "frame " << frames;
        EXPECT_EQ(Place().z, home.z);
    }
    // 0.25 s of 1/60 s frames, plus the frame that puts it back.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    EXPECT_EQ(Place(), home);
}

TEST_F(BackpackShakeSystemTest, AShakeOfNoDurationOnlyPutsTheBackpackBack)
{
    // Starting away from home shows that the system uses the position in the intent, not the
    // object's current one.
    object->transform()->SetLocalPosition({5.0f, 5.0f, 5.0f});
    Shake(0.0f);
    RunFrames(1);
    EXPECT_FALSE(Has<BackpackShakeIntent>(backpack));
    EXPECT_EQ(Place(), home);
}
}  // namespace
}  // namespace Feature::Core

/*
 * Checks that loading a template by its catalog key brings along the animator controller it names
 * and the sprites that controller names, and that they go again with the template. The fixture
 * writes the chain Walker, Walk, Step_Sprite except for the controller file, which each test
 * writes with its own sprite string before it loads Walker.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Sprite.h"

namespace
{
class AnimationAssetsTest : public AssetsTest
{
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        Write("catalog.json", R"({"assets": {
            "Walker": {"file": "templates/walker.json", "kind": "template"},
            "Walk": {"file": "animation/walk.json", "kind": "animator"},
            "Step_Sprite": {"file": "sprites/step.svg", "kind": "sprite"}}})");
        Write("templates/walker.json",
              R"({"components": [{"type": "Animator", "controller": "Walk", "speed": 2}]})");
        Write("sprites/step.svg", SquareSvg);
    }

    // The sprite string is put into the JSON as it is, so it must not need escaping.
    void WriteController(const std::string& sprite)
    {
        Write("animation/walk.json",
              R"({"parameters": [{"name": "IsMoving", "default": false}], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": {"length": 0.5, "sprites": [{"frames": [{"time": 0, "sprite": ")" +
                  sprite + R"("}]}]}}]})");
    }
};

TEST_F(AnimationAssetsTest, ControllerByKeyWithSpritesByKeyGoesWithTheTemplate)
{
    WriteController("Step_Sprite");
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Walker");
    Finish(task);
    const auto walker = task.GetResult();
    ASSERT_NE(walker.Get(), nullptr);
    auto* animator = walker->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    EXPECT_EQ(animator->speed(), 2.0f);
    const auto& frames = animator->controller()->states().at(0).clip->spriteTracks().at(0).frames;
    ASSERT_EQ(frames.size(), 1u);
    // 64 is the width given in SquareSvg, so the picture itself was read and not just its key.
    EXPECT_EQ(frames[0].sprite->width(), 64);
    EXPECT_TRUE(Engine::AssetLoader::IsLoaded("Walk"));
    EXPECT_TRUE(Engine::AssetLoader::IsLoaded("Step_Sprite"));

    // No frame runs before the checks, so the controller and its sprite have to go within Release
    // itself.
    Engine::AssetLoader::Release(walker);
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Walk"));
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Step_Sprite"));
}

TEST_F(AnimationAssetsTest, SpriteThatIsNotACatalogKeyFailsInTheControllerFile)
{
    // A file of this name exists under sprites, but a controller refers to sprites by key. The
    // error must name the controller file, where the wrong string stands, and not the template the
    // load began with.
    WriteController("step.svg");
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Walker");
    Finish(task);
    const Engine::DataError error = FailureOf(task);
    EXPECT_EQ(error.Source(), (assets() / "animation/walk.json").string());
    EXPECT_NE(std::string(error.what()).find("step.svg"), std::string::npos) << error.what();
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Walk"));
}
}  // namespace

/*
 * Tests an operation that starts one load and lets any number of waiters share its outcome. Each
 * Wait gives a task of its own; the tests finish one of them by running frames and then check that
 * the others have the same handle or failure, and that the asset is counted once.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/Assets/AssetOperation.h"
#include "engine/Rendering/Sprite.h"

namespace
{
class AssetOperationTest : public AssetsTest
{
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        // Lost is in the catalog but its file is not written, so its load fails at the file and
        // not at the key.
        Write("catalog.json", R"({"assets": {"Gem": {"file": "gem.svg", "kind": "sprite"},
                                             "Lost": {"file": "lost.svg", "kind": "sprite"}}})");
        Write("gem.svg", SquareSvg);
    }
};

TEST_F(AssetOperationTest, EveryWaiterGetsTheOneLoad)
{
    const auto operation = Engine::AssetOperation::Load<Engine::Sprite>("Gem");
    auto first = operation.Wait();
    auto second = operation.Wait();
    Finish(first);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.GetResult(), second.GetResult());
    EXPECT_NE(first.GetResult().As<Engine::Sprite>(), nullptr);
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Gem"), 1);
    auto late = operation.Wait();
    EXPECT_TRUE(late.IsCompleted()) << "a finished load is there at once";
}

TEST_F(AssetOperationTest, ReleasedWhileLoadingLetsTheAssetGoWhenItArrives)
{
    auto operation = Engine::AssetOperation::Load<Engine::Sprite>("Gem");
    auto waiting = operation.Wait();
    // Released before the asset has arrived: the waiter must still complete, but with nothing held
    // and an empty result.
    operation.Release();
    Finish(waiting);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Gem"));
    EXPECT_EQ(operation.Result().As<Engine::Sprite>(), nullptr);
    // A second release must find nothing left to give back.
    operation.Release();
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Gem"));
}

TEST_F(AssetOperationTest, FailureReachesEveryWaiter)
{
    const auto operation = Engine::AssetOperation::Load<Engine::Sprite>("Lost");
    auto first = operation.Wait();
    auto second = operation.Wait();
    Finish(first);
    EXPECT_NE(FailureOf(first).Source().find("lost.svg"), std::string::npos);
    EXPECT_NE(FailureOf(second).Source().find("lost.svg"), std::string::npos);
    EXPECT_NE(operation.Failure(), nullptr);
}
}  // namespace

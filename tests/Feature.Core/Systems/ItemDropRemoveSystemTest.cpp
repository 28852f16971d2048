/*
 * Checks how a collection request turns the drops on the ground into item requests, one at a time.
 * The request entity carries the countdown: it waits out its own delay, is refilled with the
 * configured spawn delay after each collected drop, and is consumed when a frame finds no drop
 * left. Tests choose the spawn delay in Start, lay out drops and a request, then step through
 * frames of fixed length.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemDropRemoveSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropRemoveIntent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using ::testing::ElementsAre;

class ItemDropRemoveSystemTest : public Testing::SystemFixture
{
protected:
    // Binary fractions, so the countdown reaches exactly 0.
    static constexpr float Frame = 0.125f;

    // Called by each test in place of a common SetUp, because the spawn delay has to be in the
    // configuration before the system starts.
    void Start(float spawnDelay)
    {
        Config()["spawnDelay"] = spawnDelay;
        AddSystem<ItemDropRemoveSystem>();
        Init();
    }
    int MakeDrop(ItemType type, Vector2 position)
    {
        const int drop = NewEntity();
        Add(drop, ItemDrop{type});
        Add(drop, Transform{position, 0.0f});
        return drop;
    }
    /// The collection request as the waves make it once the battlefield is clear.
    int MakeRequest(float delay = 0.5f)
    {
        // Left unmarked so that it outlives the frame; the system marks it once its work is done.
        const int request = NewEntity();
        Add(request, ItemDropRemoveIntent{delay});
        return request;
    }
    /// Runs `frames` frames and returns, per frame that made item requests, the frame number (from 1).
    std::vector<int> FramesWithSpawns(int frames)
    {
        std::vector<int> spawnFrames;
        for (int frame = 1; frame <= frames; ++frame)
        {
            RunFrame(Frame);
            // Item requests last one frame, so the count covers the current frame alone.
            const int spawned = Count<ItemSpawnIntent>();
            EXPECT_LE(spawned, 1) << "frame " << frame;
            if (spawned > 0)
            {
                spawnFrames.push_back(frame);
            }
        }
        return spawnFrames;
    }
};

// 0.5 s of countdown, then one drop every spawn delay; a countdown that lands on exactly 0 collects in the
// next frame's check, as a delay of 0 collects at once.
TEST_F(ItemDropRemoveSystemTest, DropsAreCollectedAfterTheDelayThenOneEverySpawnDelay)
{
    Start(0.25f);
    for (int i = 0; i < 3; ++i)
    {
        MakeDrop(ItemType::Sword, Vector2());
    }
    const int request = MakeRequest();
    // Frames 1 to 4 bring 0.5 down to 0 and frame 5 collects. The refill of 0.25 takes frames 6
    // and 7, so frame 8 collects, and frame 11 likewise. Frame 12 finds no drop and consumes the
    // request.
    EXPECT_THAT(FramesWithSpawns(12), ElementsAre(5, 8, 11));
    EXPECT_TRUE(IsMarked(request)) << "consumed once no drop is left";
}

TEST_F(ItemDropRemoveSystemTest, OneDropPerFrameWhateverTheSpawnDelay)
{
    Start(0.0f);
    for (int i = 0; i < 3; ++i)
    {
        MakeDrop(ItemType::Bomb, Vector2());
    }
    const int request = MakeRequest(0.0f);
    // Without any delay the three drops still take three frames; the fourth is the one that
    // consumes the request.
    EXPECT_THAT(FramesWithSpawns(4), ElementsAre(1, 2, 3));
    EXPECT_TRUE(IsMarked(request));
}

TEST_F(ItemDropRemoveSystemTest, ACollectedDropBecomesALevelOneItemRequestAndAPuffOfDust)
{
    Start(0.5f);
    // The two drops differ in type and position, so the item request and the effect both reveal
    // which one was taken.
    const int first = MakeDrop(ItemType::Shield, Vector2(1.5f, 4.0f));
    const int second = MakeDrop(ItemType::Axe, Vector2(-1.0f, 3.0f));
    const int request = MakeRequest(0.0f);
    RunFrame(Frame);

    const int spawn = Single<ItemSpawnIntent>();
    EXPECT_EQ(Get<ItemSpawnIntent>(spawn).Type, ItemType::Shield) << "the first drop goes first";
    EXPECT_EQ(Get<ItemSpawnIntent>(spawn).Level, 1);
    EXPECT_TRUE(IsMarked(spawn));
    const int effect = Single<EffectPlayIntent>();
    EXPECT_EQ(Get<EffectPlayIntent>(effect).EffectType, EffectType::DustPoof);
    EXPECT_EQ(Get<EffectPlayIntent>(effect).Position, Vector2(1.5f, 4.0f));
    EXPECT_TRUE(IsMarked(effect));
    EXPECT_TRUE(IsMarked(first));
    EXPECT_FALSE(IsMarked(second));
    EXPECT_FALSE(IsMarked(request));
    // The request started at 0, so this 0.5 is the configured spawn delay, refilled in the frame
    // of the collection and not yet counted down.
    EXPECT_FLOAT_EQ(Get<ItemDropRemoveIntent>(request).Delay, 0.5f);
}

TEST_F(ItemDropRemoveSystemTest, ARequestWithNoDropLeftIsConsumedAtOnce)
{
    Start(0.5f);
    const int request = MakeRequest();
    RunFrame(Frame);
    EXPECT_TRUE(IsMarked(request));
    EXPECT_EQ(Count<ItemSpawnIntent>(), 0);
    EXPECT_FLOAT_EQ(Get<ItemDropRemoveIntent>(request).Delay, 0.5f) << "no countdown for nothing";
}
}  // namespace
}  // namespace Feature::Core

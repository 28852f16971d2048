#include "Feature.Core/Ecs/Systems/Logic/WaveSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropRemoveIntent.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Wave.h"
#include "Feature.Core/Ecs/Components/WaveCompleteEvent.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

/// A frame length that sums exactly in binary, so group delays fall on known frames, seconds.
constexpr float QuarterSecond = 0.25f;

json Group(int amount, int type, float delay)
{
    return {{"amount", amount}, {"type", type}, {"delay", delay}};
}

json WaveOf(json groups)
{
    return {{"groups", std::move(groups)}};
}

class WaveSystemTest : public Testing::SystemFixture
{
protected:
    void Start(json waves)
    {
        Config()["waves"] = std::move(waves);
        AddSystem<WaveSystem>();
        Init();
        _hero = NewEntity();
        Add<Hero>(_hero);
    }

    int WaveNumber() { return Get<Director>(Single<Director>()).WaveNumber; }
    int Spawned(EnemyType type)
    {
        int count = 0;
        for (const int intent : Entities<EnemySpawnIntent>())
        {
            count += Get<EnemySpawnIntent>(intent).Type == type && IsMarked(intent) ? 1 : 0;
        }
        return count;
    }

    int _hero = -1;
};

TEST_F(WaveSystemTest, TheFirstWaveIsNumberZeroAndStartsAtOnceOnAnEmptyField)
{
    Start(json::array({WaveOf(json::array({Group(1, 1, 0.0f)}))}));
    EXPECT_EQ(WaveNumber(), -1) << "no wave before the first run";

    RunFrame();
    EXPECT_EQ(WaveNumber(), 0);
    const int wave = Single<Wave>();
    EXPECT_EQ(Get<Wave>(wave).Number, 0);
    EXPECT_EQ(Get<Wave>(wave).GroupNumber, 0);
    EXPECT_EQ(Count<EnemySpawnIntent>(), 0) << "a new wave first runs in the next frame";
    EXPECT_EQ(Count<LoopCompleteEvent>(), 0);
}

// Each group waits for its delay, measured from the wave's first run or the previous group's spawn, compared
// before the frame's delta is added; a group of amount 0 still counts; the wave completes in the run after
// its last group even with enemies alive, and the next wave waits for the field to be clear.
TEST_F(WaveSystemTest, GroupsSpawnAfterTheirDelaysAndTheWaveCompletesAfterTheLast)
{
    Start(json::array({WaveOf(json::array({Group(2, 2, 0.0f), Group(1, 0, 0.5f), Group(0, 1, 0.0f)}))}));

    struct Frame
    {
        int range;
        int boss;
        int groupNumber;
        float elapsed;
        bool complete;
    };
    const std::vector<Frame> frames = {
        {0, 0, 0, 0.0f, false},   // wave created
        {2, 0, 1, 0.25f, false},  // first run: delay 0 spawns at once
        {0, 0, 1, 0.5f, false},   // 0.25 < 0.5
        {0, 1, 2, 0.25f, false},  // 0.5 <= 0.5
        {0, 0, 3, 0.25f, false},  // the empty group
        {0, 0, 3, 0.25f, true},   // all groups out
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        if (i == 3)
        {
            Add<Enemy>(NewEntity());  // an enemy of the wave is still alive at its end
        }
        RunFrame(QuarterSecond);
        const Frame& expected = frames[i];
        EXPECT_EQ(Spawned(EnemyType::Range), expected.range);
        EXPECT_EQ(Spawned(EnemyType::Boss), expected.boss);
        EXPECT_EQ(Count<EnemySpawnIntent>(), expected.range + expected.boss);
        const int wave = Single<Wave>();
        EXPECT_EQ(Get<Wave>(wave).GroupNumber, expected.groupNumber);
        EXPECT_FLOAT_EQ(Get<Wave>(wave).Elapsed, expected.elapsed);
        EXPECT_EQ(Count<WaveCompleteEvent>(), expected.complete ? 1 : 0);
        EXPECT_EQ(IsMarked(wave), expected.complete);
    }

    RunFrames(5, QuarterSecond);
    EXPECT_EQ(Count<Wave>(), 0) << "no new wave while an enemy lives";
    EXPECT_EQ(WaveNumber(), 0);

    World().DelEntity(Single<Enemy>());
    RunFrame(QuarterSecond);
    EXPECT_EQ(WaveNumber(), 1);
    EXPECT_EQ(Count<Wave>(), 1);
}

TEST_F(WaveSystemTest, LeftoverDropsMakeOneLastingDropRemoveIntentBeforeTheNextWave)
{
    Start(json::array({WaveOf(json::array({Group(0, 1, 0.0f)}))}));
    RunFrames(2);  // wave 0 is created and completes at once: its one group spawns nobody, without delay
    const int firstDrop = NewEntity();
    Add<ItemDrop>(firstDrop);
    Add<ItemDrop>(NewEntity());
    Add<ItemDrop>(NewEntity());

    RunFrames(10);
    const int intent = Single<ItemDropRemoveIntent>();
    EXPECT_FLOAT_EQ(Get<ItemDropRemoveIntent>(intent).Delay, WaveSystem::DropRemoveDelay);
    EXPECT_FLOAT_EQ(WaveSystem::DropRemoveDelay, 0.5f);
    EXPECT_FALSE(IsMarked(intent)) << "its consumer marks it when no drop is left";
    EXPECT_EQ(Count<Wave>(), 0);

    // The drop system turns the drops into items and retires the intent.
    for (const int drop : Entities<ItemDrop>())
    {
        World().DelEntity(drop);
    }
    World().DelEntity(intent);
    RunFrame();
    EXPECT_EQ(WaveNumber(), 1);
    EXPECT_EQ(Count<ItemDropRemoveIntent>(), 0);
}

// Wave N uses waves[N mod count]; a new pass over the table raises exactly one LoopCompleteEvent, in the
// frame its first wave is created.
TEST_F(WaveSystemTest, WavesLoopOverTheTableAndRaiseALoopEventPerPass)
{
    Start(json::array({WaveOf(json::array({Group(1, 0, 0.0f)})), WaveOf(json::array({Group(1, 1, 0.0f)})),
                       WaveOf(json::array({Group(1, 2, 0.0f)}))}));
    const EnemyType expectedKinds[] = {EnemyType::Boss, EnemyType::Normal, EnemyType::Range};

    for (int number = 0; number <= 7; ++number)
    {
        SCOPED_TRACE(testing::Message() << "wave " << number);
        RunFrame();  // created
        EXPECT_EQ(WaveNumber(), number);
        EXPECT_EQ(Count<LoopCompleteEvent>(), number == 3 || number == 6 ? 1 : 0);
        RunFrame();  // spawns its group
        EXPECT_EQ(Spawned(expectedKinds[number % 3]), 1);
        EXPECT_EQ(Count<LoopCompleteEvent>(), 0);
        RunFrame();  // completes
        EXPECT_EQ(Count<WaveCompleteEvent>(), 1);
    }
}

TEST_F(WaveSystemTest, WithoutAHeroNothingAdvances)
{
    Start(json::array({WaveOf(json::array({Group(1, 1, 0.0f), Group(1, 1, 1.0f)}))}));
    RunFrames(2, QuarterSecond);
    const int wave = Single<Wave>();
    ASSERT_EQ(Get<Wave>(wave).GroupNumber, 1);

    World().DelEntity(_hero);
    RunFrames(20, QuarterSecond);
    EXPECT_EQ(Get<Wave>(wave).GroupNumber, 1);
    EXPECT_FLOAT_EQ(Get<Wave>(wave).Elapsed, QuarterSecond) << "its clock stands still too";
    EXPECT_EQ(Count<EnemySpawnIntent>(), 0);

    // With no wave and no hero, no next wave starts either.
    World().DelEntity(wave);
    RunFrames(3);
    EXPECT_EQ(Count<Wave>(), 0);
    EXPECT_EQ(WaveNumber(), 0);
}

TEST_F(WaveSystemTest, AResetDropsTheRunningWaveAndStartsOverFromWaveZero)
{
    Start(json::array({WaveOf(json::array({Group(1, 1, 0.0f), Group(1, 1, 0.0f)})),
                       WaveOf(json::array({Group(1, 1, 0.0f)}))}));
    RunFrames(3);  // wave 0: created, both groups out
    RunFrames(3);  // wave 0 complete; wave 1 created, its first group out
    ASSERT_EQ(WaveNumber(), 1);
    const int wave = Single<Wave>();

    MakeIntent(GameResetEvent{});
    RunFrame();
    EXPECT_TRUE(IsMarked(wave));
    EXPECT_EQ(WaveNumber(), -1);
    EXPECT_EQ(Count<EnemySpawnIntent>(), 0) << "nothing else happens in the reset frame";

    RunFrame();
    EXPECT_EQ(WaveNumber(), 0);
    EXPECT_EQ(Get<Wave>(Single<Wave>()).Number, 0);
    EXPECT_EQ(Count<LoopCompleteEvent>(), 0);
}

TEST_F(WaveSystemTest, AnEmptyWaveTableFailsInsteadOfDividingByZero)
{
    AddSystem<WaveSystem>();
    Init(GeneralConfig{});
    Add<Hero>(NewEntity());
    RunFrame();  // creates wave 0; its number needs no table
    EXPECT_THROW(RunFrame(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

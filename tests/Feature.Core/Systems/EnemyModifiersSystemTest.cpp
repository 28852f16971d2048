/*
 * Checks that completed wave loops add the configured modifiers to all enemies and that a game
 * reset removes them again. Each test step queues an event, runs the frame that handles it and
 * compares the enemies' totals, with a hero modifier present throughout to show that other units'
 * modifiers are left alone.
 */
#include "Feature.Core/Ecs/Systems/Logic/EnemyModifiersSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

class EnemyModifiersSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        Config()["enemyLoopModifiers"] =
            json::array({{{"type", static_cast<int>(ModifierType::Hp)}, {"value", 20}},
                         {{"type", static_cast<int>(ModifierType::Attack)}, {"value", 10}}});
        AddSystem<EnemyModifiersSystem>();
        AddSystem<ModifierSystem>();
        Init();
    }
    // Totals come back as fractions, so a configured value of 20 reads as 0.2; -1 stands for no
    // particular unit.
    float EnemyTotal(ModifierType type)
    {
        return ModifierHelper::GetTotal(World(), type, UnitType::Enemy, -1);
    }
};

// Each completed loop of the waves strengthens every enemy once more; a new game takes all of it away (and
// nothing of the heroes'), and the next loop starts again from one set.
TEST_F(EnemyModifiersSystemTest, LoopsAddUpAndANewGameClearsThem)
{
    const int heroDeath = NewEntity();
    Add(heroDeath, Modifier{ModifierType::Hp, UnitType::Hero, -1, -1, 10});
    for (int loop = 0; loop < 2; ++loop)
    {
        MakeIntent(LoopCompleteEvent{});
        RunFrame();
    }
    // Two loops of 20 percent give 0.4 here, and two of 10 percent give 0.2 below.
    EXPECT_FLOAT_EQ(EnemyTotal(ModifierType::Hp), 0.4f);
    EXPECT_FLOAT_EQ(EnemyTotal(ModifierType::Attack), 0.2f);

    MakeIntent(GameResetEvent{});
    RunFrame();
    RunFrame();
    EXPECT_FLOAT_EQ(EnemyTotal(ModifierType::Hp), 0.0f);
    EXPECT_FLOAT_EQ(EnemyTotal(ModifierType::Attack), 0.0f);
    // Totals of 0 alone would not show that the enemies' modifier entities are gone and the hero's
    // is kept.
    EXPECT_EQ(Single<Modifier>(), heroDeath);

    MakeIntent(LoopCompleteEvent{});
    RunFrame();
    EXPECT_FLOAT_EQ(EnemyTotal(ModifierType::Hp), 0.2f);
    // The hero's modifier and the two enemy ones from this single loop.
    EXPECT_EQ(Count<Modifier>(), 3);
}
}  // namespace
}  // namespace Feature::Core

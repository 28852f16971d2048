/*
 * Checks that each game reset gives all heroes another helping of the configured death modifiers.
 * The hero system reacts to the reset event and the modifier system, registered after it, makes
 * the modifiers in the same frame, so totals can be read as soon as that frame ends.
 */
#include "Feature.Core/Ecs/Systems/Logic/HeroModifiersSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

class HeroModifiersSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // Set before the system is added and initialised. Values are hundredths, so 10 reads back
        // as a total of 0.1.
        Config()["heroDeathModifiers"] =
            json::array({{{"type", static_cast<int>(ModifierType::Hp)}, {"value", 10}},
                         {{"type", static_cast<int>(ModifierType::Attack)}, {"value", 5}}});
        AddSystem<HeroModifiersSystem>();
        AddSystem<ModifierSystem>();
        Init();
    }
    float HeroTotal(ModifierType type) { return ModifierHelper::GetTotal(World(), type, UnitType::Hero, -1); }
};

TEST_F(HeroModifiersSystemTest, EveryNewGameAddsTheDeathModifiersOnceMoreForAllHeroes)
{
    RunFrame();
    EXPECT_EQ(Count<ModifierAddIntent>(), 0) << "nothing before the first reset";

    MakeIntent(GameResetEvent{});
    RunFrame();
    for (const int entity : Entities<Modifier>())
    {
        EXPECT_EQ(Get<Modifier>(entity).UnitType, UnitType::Hero);
        EXPECT_EQ(Get<Modifier>(entity).UnitIndex, -1);
        EXPECT_EQ(Get<Modifier>(entity).ItemIndex, -1);
    }
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Hp), 0.1f) << "read by the new hero's spawn in the same frame";

    RunFrames(3);
    MakeIntent(GameResetEvent{});
    RunFrame();
    RunFrame();
    // Two resets times two configured entries: repeats stack as separate entities instead of
    // merging. The extra frames in between and afterwards show that one event adds its modifiers
    // once.
    EXPECT_EQ(Count<Modifier>(), 4);
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Hp), 0.2f);
    EXPECT_FLOAT_EQ(HeroTotal(ModifierType::Attack), 0.1f);
}
}  // namespace
}  // namespace Feature::Core

/*
 * Checks that a reset request becomes an event lasting one frame, and that modifiers coming from
 * items are gone within the frame of the reset. The fixture registers the reset system first and a
 * probe after it, so the totals the probe stores are what a later system would read in that same
 * frame. The tests create intents and modifiers, run frames, then compare those totals and the
 * entities that survive.
 */
#include "Feature.Core/Ecs/Systems/Logic/GameResetSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class GameResetSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // Must be registered before the probe below, which would otherwise record the totals from
        // before the reset.
        AddSystem<GameResetSystem>();
        // What the systems after the reset read in the same frame: hero defence, hero attack, hero hit points
        // (as a new hero's spawn asks for them) and enemy attack.
        AddProbe(
            [this](Ecs::World& world)
            {
                _totals = {ModifierHelper::GetTotal(world, ModifierType::Defense, UnitType::Hero, -1),
                           ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Hero, -1),
                           ModifierHelper::GetTotal(world, ModifierType::Hp, UnitType::Hero, -1),
                           ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Enemy, -1)};
            });
        Init();
    }

    int AddModifier(const Modifier& modifier)
    {
        const int entity = NewEntity();
        Add(entity, modifier);
        return entity;
    }

    // Refilled by the probe on every frame: 0 hero defence, 1 hero attack, 2 hero hit points, 3
    // enemy attack.
    std::array<float, 4> _totals{};
};

TEST_F(GameResetSystemTest, AResetRequestBecomesOneFrameOfResetEvent)
{
    const int intent = NewEntity();
    Add<GameResetIntent>(intent);

    RunFrame();
    EXPECT_TRUE(IsMarked(intent));
    EXPECT_TRUE(IsMarked(Single<GameResetEvent>()));

    RunFrame();
    EXPECT_EQ(Count<GameResetIntent>(), 0);
    EXPECT_EQ(Count<GameResetEvent>(), 0);
}

TEST_F(GameResetSystemTest, AResetTakesTheItemModifiersAwayAtOnce)
{
    const int hero = 3;
    AddModifier({ModifierType::Defense, UnitType::Hero, hero, /*ItemIndex=*/5, 20});  // a shield
    AddModifier({ModifierType::Hp, UnitType::Hero, hero, 6, 30});    // a rune of another level
    AddModifier({ModifierType::Attack, UnitType::Hero, -1, 7, 10});  // a rune that arrived with no hero
    const int heroDeath = AddModifier({ModifierType::Hp, UnitType::Hero, -1, -1, 10});
    const int enemyLoop = AddModifier({ModifierType::Attack, UnitType::Enemy, -1, -1, 15});

    RunFrame();
    EXPECT_FLOAT_EQ(_totals[0], 0.2f);
    EXPECT_FLOAT_EQ(_totals[1], 0.1f);
    // 30 from the rune plus 10 from the modifier without an item make 40 hundredths. Asking for
    // unit -1 also counts modifiers tied to one hero.
    EXPECT_FLOAT_EQ(_totals[2], 0.4f);
    EXPECT_FLOAT_EQ(_totals[3], 0.15f);
    EXPECT_EQ(Count<Modifier>(), 5);

    Add<GameResetIntent>(NewEntity());
    RunFrame();
    EXPECT_FLOAT_EQ(_totals[0], 0.0f);
    EXPECT_FLOAT_EQ(_totals[1], 0.0f);
    EXPECT_FLOAT_EQ(_totals[2], 0.1f);
    EXPECT_FLOAT_EQ(_totals[3], 0.15f);
    // The three item modifiers are deleted outright, not marked for the next frame. An ItemIndex
    // of -1 is what spares the other two.
    EXPECT_THAT(Entities<Modifier>(), ::testing::UnorderedElementsAre(heroDeath, enemyLoop));
    EXPECT_FALSE(IsMarked(heroDeath));
    EXPECT_FALSE(IsMarked(enemyLoop));
}
}  // namespace
}  // namespace Feature::Core

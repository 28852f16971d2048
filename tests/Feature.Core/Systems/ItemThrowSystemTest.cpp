#include "Feature.Core/Ecs/Systems/Logic/ItemThrowSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

class ItemThrowSystemTest : public Testing::SystemFixture
{
};

// A thrown item stops counting in the frame it is thrown but stays in the world: its falling view is
// destroyed once it has left the screen.
TEST_F(ItemThrowSystemTest, AThrownRuneTakesItsModifiersAlongAndTheItemStays)
{
    const json runeLevel = {{"modifiers", json::array({{{"type", 2}, {"value", 20}}})}};
    Config()["runeAttackModifier"] = json::array({runeLevel, runeLevel, runeLevel});
    AddSystem<ItemThrowSystem>();
    AddSystem<ModifierSystem>();
    Init();
    const int hero = NewEntity();
    Add<Hero>(hero);
    const int rune = NewEntity();
    Add(rune, Item{ItemType::RuneAttack, 1});
    MakeIntent(ItemSpawnEvent{rune});
    RunFrame();
    ASSERT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Attack, UnitType::Hero, hero), 0.2f);

    const int twin = NewEntity();
    Add(twin, ItemTwin{rune});
    Add<DestroyIntent>(twin);  // the release frame ends the drag
    MakeIntent(ItemThrowIntent{twin});
    RunFrame();
    EXPECT_EQ(Get<ItemRemoveEvent>(Single<ItemRemoveEvent>()).ItemIndex, rune);
    EXPECT_FALSE(IsMarked(rune));

    RunFrame();
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(World(), ModifierType::Attack, UnitType::Hero, hero), 0.0f);
    EXPECT_TRUE(World().IsEntityAlive(rune));
}
}  // namespace
}  // namespace Feature::Core

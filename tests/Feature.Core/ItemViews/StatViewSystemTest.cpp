/*
 * Checks the attack and defence labels of the backpack against the hero's weapons and modifiers.
 * The fixture builds one backpack entity with its view and one hero; the tests add weapon and
 * modifier entities, run a frame and read the label text. A derived fixture changes the
 * configuration to test the defence cap, and the last test calls the rounding functions directly,
 * without a world.
 */
#include "Feature.Core/Ecs/Systems/View/StatViewSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/ItemViews/ViewSystemFixture.h"
#include "Feature.Core/Views/BackpackView.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
namespace
{
using Testing::ViewSystemFixture;

// A backpack whose view sits on a child, as in the game's template.
class StatViewSystemTest : public ViewSystemFixture
{
protected:
    void SetUp() override
    {
        ViewSystemFixture::SetUp();
        // The configuration is edited before the system is added and initialised, so that a
        // changed value is in place by then.
        EditConfig(Config());
        stats = &AddSystem<StatViewSystem>();
        Init();
        Engine::GameObject* object = Engine::GameObject::Create("backpack");
        Engine::GameObject* labels = Engine::GameObject::Create("labels", object->transform());
        attack = Engine::GameObject::Create("attack", labels->transform())->AddComponent<Engine::Text>();
        defense = Engine::GameObject::Create("defense", labels->transform())->AddComponent<Engine::Text>();
        auto* view = labels->AddComponent<BackpackView>();
        view->SetAttackStatText(attack);
        view->SetDefenseStatText(defense);
        const int backpack = World().NewEntity();
        Add<Backpack>(backpack);
        Add(backpack, Viewable{object});
        hero = World().NewEntity();
        Add<Hero>(hero);
    }

    // A hook for derived fixtures, which leaves the configuration as it is here. It is called from
    // SetUp and not from a constructor, so an override is reached.
    virtual void EditConfig(nlohmann::json&) {}

    void AddWeapon(int owner, int damage)
    {
        Weapon weapon{};
        weapon.OwnerIndex = owner;
        weapon.Damage = damage;
        Add(World().NewEntity(), weapon);
    }
    // Amounts are whole hundredths: 150 stands for 1.5, and -50 for -0.5. A unitIndex of -1
    // addresses all heroes instead of one.
    void AddModifier(ModifierType type, int unitIndex, int hundredths)
    {
        Add(World().NewEntity(), Modifier{type, UnitType::Hero, unitIndex, -1, hundredths});
    }

    StatViewSystem* stats = nullptr;
    Engine::Text* attack = nullptr;
    Engine::Text* defense = nullptr;
    int hero = -1;
};

TEST_F(StatViewSystemTest, TheLabelsShowTheHerosScaledTotalsRoundedHalvesToEven)
{
    struct Case
    {
        std::vector<int> damages;
        int attackHundredths;
        int defenseHundredths;
        const char* attack;
        const char* defense;
    };
    // Attack is the damage sum times one plus the modifier: {1} with 150 gives 1 × 2.5 = 2.5, and
    // {7} with -50 gives 7 × 0.5 = 3.5. Defence has no base value, so its modifier alone is the
    // percentage.
    const Case cases[] = {
        {{}, 200, 0, "0", "0 %"},        // no weapons: 0 whatever the modifiers
        {{3, 4}, 0, 25, "7", "25 %"},    // plain sum; 0.25 defence reads as the percentage 25
        {{1}, 150, 0, "2", "0 %"},       // 2.5 goes down to 2
        {{7}, -50, 0, "4", "0 %"},       // 3.5 goes up to 4
        {{10}, 25, -10, "12", "-10 %"},  // 12.5 goes down to 12
    };
    for (const Case& c : cases)
    {
        for (const int damage : c.damages)
        {
            AddWeapon(hero, damage);
        }
        AddWeapon(hero + 100, 50);  // someone else's weapon does not count
        AddModifier(ModifierType::Attack, hero, c.attackHundredths);
        AddModifier(ModifierType::Defense, hero, c.defenseHundredths);
        // If this +10 were counted, the second case would show 7 × 11 = 77 instead of 7.
        AddModifier(ModifierType::Attack, -1, 1000);  // a modifier for all heroes is not the hero's own
        RunFrames(1);
        EXPECT_EQ(attack->text(), c.attack) << "attack " << c.attackHundredths;
        EXPECT_EQ(defense->text(), c.defense) << "defence " << c.defenseHundredths;

        // The hero and the backpack serve all cases, so weapons and modifiers must go after each
        // one; otherwise the third case would start from 3 + 4 + 1 = 8 damage.
        for (const int entity : World().Filter<Weapon>().End())
        {
            World().DelEntity(entity);
        }
        for (const int entity : World().Filter<Modifier>().End())
        {
            World().DelEntity(entity);
        }
    }
}

TEST_F(StatViewSystemTest, WithoutAHeroTheLabelsKeepTheLastGamesNumbers)
{
    AddWeapon(hero, 9);
    RunFrames(1);
    ASSERT_EQ(attack->text(), "9");
    EXPECT_EQ(stats->GetHeroIndex(), hero);

    // The weapon stays behind with an owner that no longer exists. The label must keep its 9 and
    // not fall to 0.
    World().DelEntity(hero);
    RunFrames(1);
    EXPECT_EQ(stats->GetHeroIndex(), -1);
    EXPECT_EQ(attack->text(), "9");
}

class CappedDefenseStatTest : public StatViewSystemTest
{
protected:
    // The cap is a fraction, so 0.8 appears on the label as 80 %.
    void EditConfig(nlohmann::json& config) override { config["maxDefense"] = 0.8; }
};

// The plate shows the defence hits use, not the modifiers' sum.
TEST_F(CappedDefenseStatTest, TheDefenceLabelStopsAtTheCap)
{
    // 114 hundredths is 1.14, above the cap of 0.8; uncapped, the label would read 114 %.
    AddModifier(ModifierType::Defense, hero, 114);
    RunFrames(1);
    EXPECT_EQ(defense->text(), "80 %");
}

TEST(StatValues, HalvesGoToTheEvenNeighbour)
{
    // The inputs are exact in binary, so the products are true halves: 1 × 2.5 = 2.5 goes to 2, 7
    // × 0.5 = 3.5 to 4, and 0.125 × 100 = 12.5 to 12.
    EXPECT_EQ(StatViewSystem::AttackValue(1, 1.5f), 2);
    EXPECT_EQ(StatViewSystem::AttackValue(7, -0.5f), 4);
    EXPECT_EQ(StatViewSystem::DefenseValue(0.125f), 12);
}
}  // namespace
}  // namespace Feature::Core

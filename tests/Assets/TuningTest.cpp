#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/PackFixture.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "engine/Assets/AssetLoader.h"

namespace
{
using Feature::Core::DropConfig;
using Feature::Core::GeneralConfig;
using Feature::Core::GroupConfig;
using Feature::Core::ItemModifierConfig;
using Feature::Core::ModifierConfig;
using Feature::Core::WeaponConfig;

/// The shipped tuning, read as the game reads it.
class TuningTest : public PackFixture
{
protected:
    void SetUp() override
    {
        PackFixture::SetUp();
        _asset = Engine::AssetLoader::LoadNow<Feature::Core::GameplayConfigScriptable>("GameplayConfig");
    }

    const GeneralConfig& config() const { return _asset.Get()->Config(); }

    Engine::AssetHandle<Feature::Core::GameplayConfigScriptable> _asset;
};

float DamagePerSecond(const WeaponConfig& weapon)
{
    return static_cast<float>(weapon.Damage()) / weapon.AttackRate();
}

int Total(const ItemModifierConfig& level)
{
    int total = 0;
    for (const ModifierConfig& modifier : level.Modifiers()) total += modifier.Value();
    return total;
}

TEST_F(TuningTest, AMergedItemIsWorthAtLeastTheTwoItMadeOf)
{
    const std::map<std::string, const std::vector<WeaponConfig>*> weapons = {
        {"sword", &config().SwordWeapon()},
        {"axe", &config().AxeWeapon()},
        {"bomb", &config().BombWeapon()},
        {"crossbow", &config().CrossbowWeapon()}};
    for (const auto& [name, levels] : weapons)
    {
        ASSERT_EQ(levels->size(), 3u) << name;
        for (std::size_t i = 1; i < levels->size(); ++i)
            EXPECT_GE(DamagePerSecond((*levels)[i]), 2.0f * DamagePerSecond((*levels)[i - 1]))
                << name << " level " << i + 1;
    }
    const std::map<std::string, const std::vector<ItemModifierConfig>*> modifiers = {
        {"shield", &config().ShieldModifier()},
        {"attack rune", &config().RuneAttackModifier()},
        {"defence rune", &config().RuneDefenseModifier()}};
    for (const auto& [name, levels] : modifiers)
    {
        ASSERT_EQ(levels->size(), 3u) << name;
        for (std::size_t i = 1; i < levels->size(); ++i)
            EXPECT_GE(Total((*levels)[i]), 2 * Total((*levels)[i - 1])) << name << " level " << i + 1;
    }
}

TEST_F(TuningTest, ThreeGoldDefenceItemsLeaveTheHeroMortal)
{
    // A hit is reduced by the sum of the hero's own defence modifiers and a sum of 100 (hundredths) or more
    // blocks every hit. Three gold defence items beside the weapons the hero needs is a full backpack.
    auto defence = [](const ItemModifierConfig& level)
    {
        int total = 0;
        for (const ModifierConfig& modifier : level.Modifiers())
            if (modifier.Type() == ModifierConfig::ModifierType::Defense) total += modifier.Value();
        return total;
    };
    const int strongest =
        std::max(defence(config().ShieldModifier()[2]), defence(config().RuneDefenseModifier()[2]));
    EXPECT_LT(3 * strongest, 100);
    // The weakest shield still takes a point off the weakest enemy's hit after rounding.
    const int weakestHit = config().EnemyRange().Weapon().Damage();
    EXPECT_LT(std::nearbyint((1.0f - defence(config().ShieldModifier()[0]) / 100.0f) * weakestHit),
              weakestHit);
}

TEST_F(TuningTest, NoDefenceMakesTheHeroImmune)
{
    // At the cap the weakest enemy hit still takes hit points, however many shields the backpack holds;
    // and three gold defence items are worth all they say (the cap lies above them).
    const int weakestHit = config().EnemyRange().Weapon().Damage();
    EXPECT_GE(std::nearbyint((1.0f - config().MaxDefense()) * static_cast<float>(weakestHit)), 1.0f);
    EXPECT_GT(config().MaxDefense(), 0.69f);
}

TEST_F(TuningTest, TheWavesGrowAndShowEveryEnemyKind)
{
    const auto& waves = config().Waves();
    ASSERT_GE(waves.size(), 10u);
    std::set<GroupConfig::EnemyType> kinds;
    std::vector<int> counts;
    for (const auto& wave : waves)
    {
        int count = 0;
        for (const GroupConfig& group : wave.Groups())
        {
            EXPECT_GT(group.Amount(), 0);
            EXPECT_GE(group.Delay(), 0.0f);
            count += group.Amount();
            kinds.insert(group.Type());
        }
        counts.push_back(count);
    }
    EXPECT_EQ(kinds.size(), 4u);
    // The second half of the list sends more enemies than the first.
    int first = 0, second = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) (i < counts.size() / 2 ? first : second) += counts[i];
    EXPECT_GT(second, first);
    EXPECT_LT(counts.front(), counts.back());
}

TEST_F(TuningTest, EveryEnemyKindCanDropSomethingAndTheGameStartsArmed)
{
    for (const auto* enemy :
         {&config().EnemyBoss(), &config().EnemyNormal(), &config().EnemyRange(), &config().EnemyElite()})
    {
        int items = 0;
        for (const DropConfig& drop : enemy->DropItems())
        {
            EXPECT_GE(drop.Weight(), 0);
            if (drop.Item() != DropConfig::ItemType::Nothing) items += drop.Weight();
        }
        EXPECT_GT(items, 0);
    }
    const auto& start = config().StartItems();
    ASSERT_FALSE(start.empty());
    bool reachesRanged = false;
    for (DropConfig::ItemType item : start)
    {
        EXPECT_NE(item, DropConfig::ItemType::Nothing);
        // Bombs and crossbows pick any enemy; swords and axes only those within the hero's reach.
        reachesRanged =
            reachesRanged || item == DropConfig::ItemType::Crossbow || item == DropConfig::ItemType::Bomb;
    }
    const float rangedStandsAt = config().HeroPosition().x + config().EnemyRange().Range();
    if (rangedStandsAt > config().HeroPosition().x + config().Hero().Range())
    {
        EXPECT_TRUE(reachesRanged)
            << "ranged enemies stand out of sword reach: the first game needs a ranged weapon";
    }
}

TEST_F(TuningTest, BombsDoNotReachTheHeroWhenTheyHitAMeleeEnemy)
{
    // An enemy stops at its range from the hero; a bomb explodes on it above its head at the earliest. With a
    // radius under that distance the hero is spared (bombs landing further off still hit the hero's side).
    for (const WeaponConfig& bomb : config().BombWeapon())
        for (const auto* enemy : {&config().EnemyNormal(), &config().EnemyElite(), &config().EnemyBoss()})
            EXPECT_LT(bomb.ExplosionRadius(), enemy->Range())
                << "explosion radius " << bomb.ExplosionRadius();
}
}  // namespace

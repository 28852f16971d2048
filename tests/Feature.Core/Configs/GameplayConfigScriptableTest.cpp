/*
 * Checks how a gameplay asset in JSON text becomes a GeneralConfig, and how bad data is refused.
 * The loading tests start from MinimalGameplayAsset, change a few members, dump the result to text
 * and pass it to GameplayConfigScriptable::FromJson, so parsing is covered as well as reading.
 * Accepted assets are checked through the getters. Refused ones must throw Engine::DataError, and
 * a table of cases gives the path to the offending member and a part of the message for each.
 */
#include "Feature.Core/Configs/GameplayConfigScriptable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Feature.Core/Support/GameplayConfigFixture.h"
#include "engine/DataError.h"

namespace Feature::Core
{
namespace
{
using nlohmann::json;

using Testing::MinimalGameplayAsset;

// No JSON is involved here. These are the values a member keeps when an asset leaves it out, so
// changing one also changes what incomplete assets load as.
TEST(GeneralConfigTest, DefaultConstructedHoldsTheDocumentedDefaults)
{
    const GeneralConfig config;
    EXPECT_EQ(config.HeroPosition(), (Vector2{-2.0f, 4.0f}));
    EXPECT_EQ(config.EnemyPosition(), (Vector2{2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(config.EnemyPositionOffset(), 0.5f);
    EXPECT_EQ(config.Hero().Hp(), 100);
    EXPECT_FLOAT_EQ(config.Hero().Range(), 1.0f);
    EXPECT_FLOAT_EQ(config.Hero().Velocity(), 0.5f);
    EXPECT_EQ(config.Hero().Scale(), (Vector2{1.0f, 1.0f}));
    // The four enemy kinds share the same defaults; pointers let one loop check them without
    // copying the configs.
    for (const EnemyConfig* enemy :
         {&config.EnemyBoss(), &config.EnemyNormal(), &config.EnemyRange(), &config.EnemyElite()})
    {
        EXPECT_EQ(enemy->Hp(), 100);
        EXPECT_FLOAT_EQ(enemy->Range(), 1.0f);
        EXPECT_FLOAT_EQ(enemy->Velocity(), 0.5f);
        EXPECT_EQ(enemy->Weapon().Damage(), 10);
        EXPECT_FLOAT_EQ(enemy->Weapon().AttackRate(), 5.0f);
        EXPECT_FLOAT_EQ(enemy->Weapon().Velocity(), 3.0f);
        EXPECT_FLOAT_EQ(enemy->Weapon().ProjectileScale(), 1.0f);
        EXPECT_FLOAT_EQ(enemy->Weapon().ExplosionRadius(), 0.0f);
        EXPECT_TRUE(enemy->DropItems().empty());
    }
    EXPECT_FLOAT_EQ(config.LimitLinePosition(), 0.0f);
    EXPECT_FLOAT_EQ(config.ProjectileLimitPosition(), 0.0f);
    EXPECT_EQ(config.BackpackPosition(), (Vector2{0.0f, -1.75f}));
    EXPECT_FLOAT_EQ(config.ShakeSpeed(), 50.0f);
    EXPECT_EQ(config.ShakeAmplitude(), (Vector2{0.1f, 0.1f}));
    EXPECT_FLOAT_EQ(config.TimeToItemsFlash(), 3.0f);
    EXPECT_FLOAT_EQ(config.TimeToItemsRemove(), 3.0f);
    EXPECT_EQ(config.SpawnZonePosition(), (Vector2{0.0f, 5.0f}));
    EXPECT_FLOAT_EQ(config.SpawnZoneWidth(), 5.5f);
    EXPECT_FLOAT_EQ(config.SpawnDelay(), 0.5f);
    // The lists start empty, although the loader refuses empty waves and fewer than three weapon
    // levels. A default-constructed config is therefore not one that could be loaded.
    EXPECT_TRUE(config.Waves().empty());
    EXPECT_TRUE(config.SwordWeapon().empty());
    EXPECT_TRUE(config.StartItems().empty());

    // Group, drop and modifier records appear only inside lists, which are empty by default, so
    // their defaults are checked on separate objects.
    const GroupConfig group;
    EXPECT_EQ(group.Amount(), 1);
    EXPECT_EQ(group.Type(), GroupConfig::EnemyType::Normal);
    EXPECT_FLOAT_EQ(group.Delay(), 1.0f);
    // Nothing is item number 0. A drop may hold it, while a start item may not.
    EXPECT_EQ(DropConfig().Item(), DropConfig::ItemType::Nothing);
    EXPECT_EQ(ModifierConfig().Type(), ModifierConfig::ModifierType::Defense);
}

// Defaults apply member by member and at every depth: a record that is present but incomplete
// still takes its missing values from them.
TEST(GameplayConfigScriptableTest, ReadsMembersByNameAndKeepsDefaultsOfTheOthers)
{
    json asset = MinimalGameplayAsset();
    auto& config = asset["config"];
    config["heroPosition"] = {{"x", -3}};  // y left out
    // Replaces the whole boss record, so range and attack rate are absent and must come back as
    // 1.0 and 5.0.
    config["enemyBoss"] = {{"hp", 500},
                           {"weapon", {{"damage", 25}}},
                           {"dropItems", json::array({{{"item", 3}, {"weight", 2}}})}};
    // json::array is spelled out because nlohmann::json turns a braced list of pairs that start
    // with a string into an object. The second wave gives only an amount, which is enough for a
    // group.
    config["waves"] = json::array({{{"groups", json::array({{{"amount", 4}, {"type", 0}, {"delay", 0.25}}})}},
                                   {{"groups", json::array({{{"amount", 0}}})}}});
    // The numbers select ItemType values, 3 for Sword and 2 for Shield, and the order of the list
    // is kept.
    config["startItems"] = json::array({3, 2});
    // Changes only the third level; the check on level 0 below shows that the other entries are
    // not affected.
    config["runeAttackModifier"][2] = {{"modifiers", json::array({{{"type", 2}, {"value", 15}}})}};
    // Unknown members, in the config and beside it, are ignored and do not stop the load.
    config["someFutureMember"] = {{"anything", true}};
    asset["alsoUnknown"] = 1;

    // The config is held by value, so it does not depend on the temporary that FromJson returns.
    const GeneralConfig c = GameplayConfigScriptable::FromJson(asset.dump(), "GameplayConfig.json").Config();

    EXPECT_EQ(c.HeroPosition(), (Vector2{-3.0f, 4.0f}));
    EXPECT_EQ(c.EnemyBoss().Hp(), 500);
    EXPECT_FLOAT_EQ(c.EnemyBoss().Range(), 1.0f);
    EXPECT_EQ(c.EnemyBoss().Weapon().Damage(), 25);
    EXPECT_FLOAT_EQ(c.EnemyBoss().Weapon().AttackRate(), 5.0f);
    ASSERT_EQ(c.EnemyBoss().DropItems().size(), 1u);
    EXPECT_EQ(c.EnemyBoss().DropItems()[0].Item(), DropConfig::ItemType::Sword);
    EXPECT_EQ(c.EnemyBoss().DropItems()[0].Weight(), 2);
    EXPECT_EQ(c.EnemyNormal().Hp(), 100);
    ASSERT_EQ(c.Waves().size(), 2u);
    ASSERT_EQ(c.Waves()[0].Groups().size(), 1u);
    EXPECT_EQ(c.Waves()[0].Groups()[0].Amount(), 4);
    // Type 0 is Boss while the default is Normal, so this shows that the number was read and not
    // left at its default.
    EXPECT_EQ(c.Waves()[0].Groups()[0].Type(), GroupConfig::EnemyType::Boss);
    EXPECT_FLOAT_EQ(c.Waves()[0].Groups()[0].Delay(), 0.25f);
    EXPECT_EQ(c.Waves()[1].Groups()[0].Amount(), 0);
    EXPECT_EQ(c.StartItems(), (std::vector{DropConfig::ItemType::Sword, DropConfig::ItemType::Shield}));
    ASSERT_EQ(c.RuneAttackModifier()[2].Modifiers().size(), 1u);
    EXPECT_EQ(c.RuneAttackModifier()[2].Modifiers()[0].Type(), ModifierConfig::ModifierType::Attack);
    EXPECT_EQ(c.RuneAttackModifier()[2].Modifiers()[0].Value(), 15);
    EXPECT_TRUE(c.RuneAttackModifier()[0].Modifiers().empty());
    EXPECT_FLOAT_EQ(c.SwordWeapon()[1].AttackRate(), 5.0f);
    EXPECT_FLOAT_EQ(c.SpawnZoneWidth(), 5.5f);
}

// Values right at the limits must load. Their neighbours just outside, such as an amount of 101,
// are in the error table further down, so a moved limit has to be changed in both places.
TEST(GameplayConfigScriptableTest, AcceptsTheEdgesThatCanBePlayed)
{
    json asset = MinimalGameplayAsset();
    json& config = asset["config"];
    // Groups of no enemy complete at once: a way to reach later waves.
    config["waves"] = json::array({{{"groups", json::array({{{"amount", 0}}, {{"amount", -5}}})}},
                                   {{"groups", json::array({{{"amount", 100}}})}}});
    // Item 0 is allowed as a drop with a weight of its own, unlike in startItems.
    config["enemyNormal"]["dropItems"] = {{{"item", 0}, {"weight", 3}}, {{"item", 3}, {"weight", 1}}};
    // Both ends of the scale range from -100 to 100 belong to it, and a negative scale is
    // accepted.
    config["swordScale"] = {{"x", -100}, {"y", 100}};
    // The top of the speed range. There is no check on it below; that the load does not throw is
    // the test.
    config["crossbowWeapon"][0]["velocity"] = 1000;
    // The largest 32-bit signed integer; hp has no lower limit of its own above that.
    config["hero"]["hp"] = 2147483647;
    const GeneralConfig c = GameplayConfigScriptable::FromJson(asset.dump(), "c.json").Config();
    EXPECT_EQ(c.Waves()[0].Groups()[1].Amount(), -5);
    EXPECT_EQ(c.Waves()[1].Groups()[0].Amount(), 100);
    EXPECT_EQ(c.EnemyNormal().DropItems()[0].Item(), DropConfig::ItemType::Nothing);
    EXPECT_FLOAT_EQ(c.SwordScale().x, -100.0f);
    EXPECT_EQ(c.Hero().Hp(), 2147483647);
}

// One asset to refuse. The members are plain pointers, so a row can be written with string
// literals and lambdas without captures, which convert to a function pointer.
struct LoadErrorCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    /// Applied to the minimal asset; an empty text means the asset is replaced by rawText.
    void (*edit)(json& asset);
    // Used as the whole text when edit is null; rows with an edit leave it empty.
    const char* rawText;
    // Compared in full. It is empty when the failure concerns the whole text or its root, not a
    // single member.
    const char* path;
    const char* expected;  ///< part of the message after the path
};

class GameplayConfigLoadErrorTest : public ::testing::TestWithParam<LoadErrorCase>
{
};

// Builds the text from rawText or from an edited minimal asset, loads it and examines the
// exception. A try block is used because the source, path and message of the error are all
// checked.
TEST_P(GameplayConfigLoadErrorTest, RefusesWithSourcePathAndExpectation)
{
    const LoadErrorCase& c = GetParam();
    std::string text = c.rawText;
    if (c.edit != nullptr)
    {
        // Made anew for each case, so an edit cannot leak into another one and the edited member
        // is the only reason to fail.
        json asset = MinimalGameplayAsset();
        c.edit(asset);
        text = asset.dump();
    }
    try
    {
        GameplayConfigScriptable::FromJson(text, "configs/GameplayConfig.json");
        // Reached only if nothing was thrown; without it a case that loads would pass unnoticed.
        FAIL() << "loaded without error";
    }
    catch (const Engine::DataError& error)
    {
        EXPECT_EQ(error.Source(), "configs/GameplayConfig.json");
        // The path names the exact member, list indexes included, so that the asset's author can
        // find it.
        EXPECT_EQ(error.Path(), c.path);
        const std::string message = error.what();
        // Only a part is looked for, which leaves the rest of the wording, and long numbers such
        // as 3e38, out of the comparison.
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// The rows go from malformed text and wrong JSON types over numbers out of range to assets that
// are well formed but cannot be played. Where a limit is an integer, the bad value often lies one
// step outside: enemy type 4 after 3, amount 101 after 100. 4294967296 is 2 to the power of 32 and
// would become 0 if cut to 32 bits, so the error has to come before any narrowing. Erasing one of
// three levels leaves the two that the message reports. The last argument names each test after
// its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayConfigLoadErrorTest,
    ::testing::Values(
        LoadErrorCase{"NotJson", nullptr, "{\"config\": {\"waves\": [}", "",
                      "expected JSON text (parse error at line 1, column 23"},
        LoadErrorCase{"RootNotObject", nullptr, "[1, 2]", "", "expected an object, got array"},
        LoadErrorCase{"WrongTypeNested",
                      [](json& a) { a["config"]["waves"][0]["groups"][0]["amount"] = "three"; }, "",
                      "config.waves[0].groups[0].amount", "expected an integer, got string"},
        LoadErrorCase{"FractionForInteger", [](json& a) { a["config"]["hero"]["hp"] = 1.5; }, "",
                      "config.hero.hp", "expected an integer, got number"},
        LoadErrorCase{"IntegerBeyond32Bits", [](json& a) { a["config"]["hero"]["hp"] = 4294967296LL; }, "",
                      "config.hero.hp", "expected an integer in [-2147483648, 2147483647], got 4294967296"},
        LoadErrorCase{"NullForNumber", [](json& a) { a["config"]["spawnDelay"] = nullptr; }, "",
                      "config.spawnDelay", "expected a number, got null"},
        LoadErrorCase{"VectorAsArray",
                      [](json& a) {
                          // Two plain numbers make a JSON array; a vector has to be an object with
                          // x and y.
                          a["config"]["heroPosition"] = {1, 2};
                      },
                      "", "config.heroPosition", "expected an object, got array"},
        LoadErrorCase{"RecordAsNumber", [](json& a) { a["config"]["enemyElite"]["weapon"] = 3; }, "",
                      "config.enemyElite.weapon", "expected an object, got number"},
        LoadErrorCase{"ListAsObject", [](json& a) { a["config"]["enemyLoopModifiers"] = json::object(); }, "",
                      "config.enemyLoopModifiers", "expected an array, got object"},
        LoadErrorCase{
            "EnemyTypeOutOfRange", [](json& a) { a["config"]["waves"][0]["groups"][0]["type"] = 4; }, "",
            "config.waves[0].groups[0].type", "expected one of the EnemyType numbers 0 to 3, got 4"},
        LoadErrorCase{"DropItemTypeNegative",
                      [](json& a) {
                          // A list with one drop in it, hence index 0 in the expected path.
                          a["config"]["enemyNormal"]["dropItems"] = {{{"item", -1}}};
                      },
                      "", "config.enemyNormal.dropItems[0].item", "ItemType numbers 0 to 7, got -1"},
        // A start item is made into an item, and Nothing has no item to be.
        LoadErrorCase{"NothingAsAStartItem",
                      [](json& a) {
                          // The first entry is a valid item, so the error must point at index 1
                          // and not at the list.
                          a["config"]["startItems"] = {3, 0};
                      },
                      "", "config.startItems[1]", "ItemType numbers 1 to 7 (an item; 0 is Nothing), got 0"},
        LoadErrorCase{"NumberBeyondADouble", nullptr, "{\"config\": {\n  \"spawnDelay\": 1e400}}", "",
                      "number overflow parsing '1e400' at line 2, column"},
        // Sizes and speeds no game can use: the physics engine overflows on them.
        LoadErrorCase{"HugeItemScale",
                      [](json& a) {
                          // The message writes the number out in full, not as 1e12.
                          a["config"]["swordScale"] = {{"x", 1e12}, {"y", 1}};
                      },
                      "", "config.swordScale.x", "expected a scale from -100 to 100, got 1000000000000"},
        LoadErrorCase{"HugeProjectileScale",
                      [](json& a) { a["config"]["bombWeapon"][1]["projectileScale"] = 3e38; }, "",
                      "config.bombWeapon[1].projectileScale", "expected a scale from -100 to 100"},
        LoadErrorCase{"HugeUnitScale",
                      [](json& a) {
                          // Leaves x out, which is allowed, so the path has to name y.
                          a["config"]["enemyBoss"]["scale"] = {{"y", -1e16}};
                      },
                      "", "config.enemyBoss.scale.y", "expected a scale"},
        LoadErrorCase{"FarPosition",
                      [](json& a) {
                          // A thousand times the limit of 1000; y is left out and is not the
                          // cause.
                          a["config"]["enemyPosition"] = {{"x", 1e6}};
                      },
                      "", "config.enemyPosition.x", "expected a position in world units from -1000 to 1000"},
        LoadErrorCase{"NegativeSpawnOffset", [](json& a) { a["config"]["enemyPositionOffset"] = -1; }, "",
                      "config.enemyPositionOffset", "from 0 to 1000"},
        LoadErrorCase{"HugeExplosionRadius",
                      [](json& a) { a["config"]["bombWeapon"][0]["explosionRadius"] = 1e9; }, "",
                      "config.bombWeapon[0].explosionRadius", "a radius in world units"},
        LoadErrorCase{"HugeSpeed", [](json& a) { a["config"]["enemyNormal"]["velocity"] = 1e7; }, "",
                      "config.enemyNormal.velocity", "expected a speed from -1000 to 1000"},
        // What cannot be played.
        LoadErrorCase{"GroupTooLarge", [](json& a) { a["config"]["waves"][0]["groups"][0]["amount"] = 101; },
                      "", "config.waves[0].groups[0].amount", "from -2147483648 to 100, got 101"},
        LoadErrorCase{"WaveWithoutGroups",
                      [](json& a) {
                          // Appended after the wave that is already there, so the bad one has
                          // index 1 and the error shows that later waves are checked too.
                          a["config"]["waves"].push_back({{"groups", json::array()}});
                      },
                      "", "config.waves[1].groups", "expected at least one group"},
        LoadErrorCase{"StillProjectile", [](json& a) { a["config"]["axeWeapon"][2]["velocity"] = 0; }, "",
                      "config.axeWeapon[2].velocity", "expected a projectile speed above 0, got 0"},
        LoadErrorCase{"BackwardEnemyProjectile",
                      [](json& a) {
                          // -2 lies within the general speed range from -1000 to 1000; it is
                          // refused by the stricter rule that a projectile's speed must be above
                          // 0.
                          a["config"]["enemyRange"]["weapon"] = {{"velocity", -2}};
                      },
                      "", "config.enemyRange.weapon.velocity", "above 0, got -2"},
        LoadErrorCase{"ModifierTypeOutOfRange",
                      [](json& a) {
                          // One past the last modifier type, and in a list that the minimal asset
                          // need not contain.
                          a["config"]["heroDeathModifiers"] = {{{"type", 3}}};
                      },
                      "", "config.heroDeathModifiers[0].type", "ModifierType numbers 0 to 2, got 3"},
        LoadErrorCase{"EmptyWaves", [](json& a) { a["config"]["waves"] = json::array(); }, "", "config.waves",
                      "expected a non-empty array"},
        LoadErrorCase{"NoConfigAtAll", [](json& a) { a = json::object(); }, "", "config.waves",
                      "expected a non-empty array"},
        LoadErrorCase{"TwoWeaponLevels", [](json& a) { a["config"]["crossbowWeapon"].erase(2); }, "",
                      "config.crossbowWeapon", "expected at least 3 entries (one per item level), got 2"},
        LoadErrorCase{"TwoModifierLevels", [](json& a) { a["config"]["runeDefenseModifier"].erase(0); }, "",
                      "config.runeDefenseModifier", "got 2"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace Feature::Core

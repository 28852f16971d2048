/*
 * Holds the asset catalog, the files on disk and the keys the game asks for against one another.
 * One test loads the catalog entries through the loader by their kind, one walks the pack folder
 * looking for files that no entry names, and one goes through a fixed list of keys and the kind
 * each must have. Together they catch an entry that cannot be loaded, a file left over, and a key
 * that was renamed or given another kind.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/PackFixture.h"
#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Rendering/Sprite.h"

namespace
{
using Engine::AssetKind;
using Engine::AssetLoader;

class CatalogTest : public PackFixture
{
};

/// Loads one catalog entry the way the game would; throws what the loader throws.
void Load(const Engine::AssetCatalogEntry& entry)
{
    // The kind picks the C++ type the loader is asked for. A new asset kind needs its own case
    // here before its entries are really loaded.
    switch (entry.kind)
    {
        case AssetKind::Template:
        {
            const auto handle = AssetLoader::LoadNow<Engine::GameObject>(entry.key);
            // Loading alone does not show that a template can be instantiated, so a copy is made
            // too. It is made while the handle is still held, because it is built from the object
            // the handle gives.
            Engine::Object::Destroy(Engine::Object::Instantiate(*handle.Get()));
            AssetLoader::Release(handle);
            break;
        }
        case AssetKind::Sprite:
        {
            const auto handle = AssetLoader::LoadNow<Engine::Sprite>(entry.key);
            EXPECT_GT(handle.Get()->width(), 0) << entry.key;
            EXPECT_GT(handle.Get()->height(), 0) << entry.key;
            AssetLoader::Release(handle);
            break;
        }
        case AssetKind::Configuration:
            // A failed ASSERT returns from Load only, which is why this function must return void.
            // The caller's loop goes on with the next entry, and nothing has been loaded yet that
            // would need a release.
            ASSERT_EQ(entry.typeName, "GameplayConfig")
                << entry.key << ": no reader for this configuration type";
            AssetLoader::Release(AssetLoader::LoadNow<Feature::Core::GameplayConfigScriptable>(entry.key));
            break;
        case AssetKind::Animator:
            AssetLoader::Release(AssetLoader::LoadNow<Engine::AnimatorController>(entry.key));
            break;
        case AssetKind::AnimationClip:
            AssetLoader::Release(AssetLoader::LoadNow<Engine::AnimationClip>(entry.key));
            break;
        case AssetKind::Audio:
        {
            // Sounds are short; the music loops are the longest.
            const auto handle = AssetLoader::LoadNow<Engine::AudioClip>(entry.key);
            EXPECT_GT(handle.Get()->length(), 0.05) << entry.key;
            EXPECT_LT(handle.Get()->length(), 12.0) << entry.key;
            AssetLoader::Release(handle);
            break;
        }
    }
}

TEST_F(CatalogTest, EveryKeyLoadsAndItsTemplatesInstantiate)
{
    const auto& entries = AssetLoader::Catalog().entries();
    ASSERT_FALSE(entries.empty());
    for (const auto& [key, entry] : entries)
    {
        // The app's demo scene uses components of the app program itself.
        if (key.rfind("Demo", 0) == 0) continue;
        // Caught per entry, so one broken asset is reported under its key and the remaining ones
        // are still tried.
        try
        {
            Load(entry);
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << key << ": " << e.what();
        }
    }
    // The instances run their first frames (Awake, Start, animators) without failing.
    RunFrames(2);
}

TEST_F(CatalogTest, EveryFileOfThePackIsACatalogEntry)
{
    const std::filesystem::path root = Engine::Application::AssetsPath();
    std::set<std::filesystem::path> listed;
    for (const auto& [key, entry] : AssetLoader::Catalog().entries())
        listed.insert(std::filesystem::weakly_canonical(entry.file));

    // Settings assets load by path through Resources: the modules read these and nothing else there.
    const std::set<std::filesystem::path> settingsAssets = {"resources/Analytics/Settings.json",
                                                            "resources/User Consent/Settings.json"};
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root))
    {
        if (!file.is_regular_file()) continue;
        const std::filesystem::path relative = std::filesystem::relative(file.path(), root);
        if (*relative.begin() == "resources")
        {
            EXPECT_EQ(settingsAssets.count(relative), 1u)
                << relative.string() << " is in the resources folder, but no module reads it";
            continue;
        }
        // Notes are for people.
        if (relative == "catalog.json" || relative.extension() == ".md") continue;
        ++checked;
        EXPECT_TRUE(listed.count(std::filesystem::weakly_canonical(file.path())) == 1)
            << relative.string() << " is in the pack but no catalog entry names it";
    }
    // Guards against an empty pass: with no files to look at, the loop would find nothing wrong.
    EXPECT_GT(checked, 0);
}

TEST_F(CatalogTest, EveryKeyTheGameLoadsIsThereWithItsKind)
{
    // The list has 22 fixed keys, and the loops below add 24 more, so 46 are looked up. A new key
    // loaded by the game has to be added here by hand.
    std::vector<std::pair<std::string, AssetKind>> wanted = {
        {"MainCanvas", AssetKind::Template},
        {"EventSystem", AssetKind::Template},
        {"MainMenu", AssetKind::Template},
        {"LoadingScreen", AssetKind::Template},
        {"CoreGameScreen", AssetKind::Template},
        {"GameplayCamera", AssetKind::Template},
        {"GameplayConfig", AssetKind::Configuration},
        {"Background", AssetKind::Template},
        {"Backpack", AssetKind::Template},
        {"Hero", AssetKind::Template},
        {"EnemyBoss", AssetKind::Template},
        {"EnemyNormal", AssetKind::Template},
        {"EnemyRange", AssetKind::Template},
        {"EnemyElite", AssetKind::Template},
        {"EnemyProjectile", AssetKind::Template},
        {"Background_1", AssetKind::Sprite},
        {"Background_2", AssetKind::Sprite},
        {"HeroDeathEffect", AssetKind::Template},
        {"EnemyDeathEffect", AssetKind::Template},
        {"MergeEffect", AssetKind::Template},
        {"DustPoofEffect", AssetKind::Template},
        {"ExplosionEffect", AssetKind::Template},
    };
    // Eight names at three levels each, from Bomb_1 to RuneDefense_3.
    for (const char* pattern :
         {"Bomb", "Shield", "Sword", "Axe", "Crossbow", "CrossbowArrow", "RuneAttack", "RuneDefense"})
        for (int level = 1; level <= 3; ++level)
            wanted.emplace_back(std::string(pattern) + "_" + std::to_string(level), AssetKind::Template);

    for (const auto& [key, kind] : wanted)
    {
        const Engine::AssetCatalogEntry* entry = AssetLoader::Catalog().Find(key);
        // A missing key is noted and skipped, because the kind check below would dereference the
        // null pointer.
        if (entry == nullptr)
        {
            ADD_FAILURE() << key << " is missing from the catalog";
            continue;
        }
        EXPECT_EQ(entry->kind, kind) << key;
    }
}
}  // namespace

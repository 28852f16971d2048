#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Sprite.h"
#include "support/HeadlessTest.h"

namespace
{
/// The catalog and files the program ships with, in the source tree.
class ShippedAssetsTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Run by hand, the test finds the source tree's assets above its build directory.
        const char* source = std::getenv("KK_SOURCE_DIR");
        Engine::Application::SetAssetsPath(source != nullptr ? std::filesystem::path(source) / "assets"
                                                             : std::filesystem::path());
        Engine::AssetLoader::Clear();
    }

    void TearDown() override
    {
        Engine::AssetLoader::Clear();
        Engine::Application::SetAssetsPath({});
        HeadlessTest::TearDown();
    }
};

TEST_F(ShippedAssetsTest, EveryEntryNamesAFileThatExists)
{
    const Engine::AssetCatalog& catalog = Engine::AssetLoader::Catalog();
    EXPECT_FALSE(catalog.entries().empty());
    for (const auto& [key, entry] : catalog.entries())
        EXPECT_TRUE(std::filesystem::is_regular_file(entry.file)) << key << ": " << entry.file;
}

// The demo's templates use engine components only, so they load without the game's registrations.
TEST_F(ShippedAssetsTest, DemoTemplatesAndSpritesLoad)
{
    for (const auto& [key, entry] : Engine::AssetLoader::Catalog().entries())
    {
        if (key.rfind("Demo", 0) != 0) continue;
        SCOPED_TRACE(key);
        if (entry.kind == Engine::AssetKind::Sprite)
        {
            EXPECT_NE(Engine::AssetLoader::LoadNow<Engine::Sprite>(key).Get(), nullptr);
        }
        else if (entry.kind == Engine::AssetKind::Template && key != "DemoScene")
        {
            EXPECT_NE(Engine::AssetLoader::LoadNow<Engine::GameObject>(key).Get(), nullptr);
        }
    }
}
}  // namespace

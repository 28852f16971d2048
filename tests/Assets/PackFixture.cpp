/*
 * Points the asset path at the source tree and registers the pack's types before each test, loads
 * templates by key on demand, and clears the loader before the headless runtime goes down.
 */
#include "Assets/PackFixture.h"

#include <cstdlib>
#include <filesystem>

#include "PackPreview/PackTypes.h"
#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"

void PackFixture::SetUp()
{
    HeadlessTest::SetUp();
    // Without KK_SOURCE_DIR the pack is looked up in assets under the working directory.
    const char* source = std::getenv("KK_SOURCE_DIR");
    Engine::Application::SetAssetsPath(std::filesystem::path(source != nullptr ? source : ".") / "assets");
    Tools::PackTypes::Register();
}

void PackFixture::TearDown()
{
    Engine::AssetLoader::Clear();
    HeadlessTest::TearDown();
}

Engine::GameObject* PackFixture::Instantiate(const std::string& key)
{
    const auto handle = Engine::AssetLoader::LoadNow<Engine::GameObject>(key);
    return Engine::Object::Instantiate(*handle.Get());
}

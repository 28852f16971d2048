/*
 * Checks typed and raw loading of JSON from the resources directory, addressed by a path without
 * its extension. ShopSettings supplies the FromJson that Load uses to turn a document into an
 * object, and reports bad fields as DataError. The tests write files through the fixture, load
 * them in the same call, and compare either the values or the error's source, path and message.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/Assets/Resources.h"
#include "engine/JsonUtility.h"

namespace
{
struct ShopSettings
{
    std::string storeUrl;
    int retries = 1;

    static std::unique_ptr<ShopSettings> FromJson(const nlohmann::ordered_json& document,
                                                  const std::string& source)
    {
        auto settings = std::make_unique<ShopSettings>();
        if (!document.is_object()) throw Engine::DataError(source, "", "expected an object");
        // An absent field keeps its default, so {} gives retries 1 and an empty storeUrl.
        if (const auto it = document.find("retries"); it != document.end())
        {
            if (!it->is_number_integer()) throw Engine::DataError(source, "retries", "expected an integer");
            settings->retries = it->get<int>();
        }
        if (const auto it = document.find("storeUrl"); it != document.end())
            settings->storeUrl = it->get<std::string>();
        return settings;
    }
};

using ResourcesTest = AssetsTest;

TEST_F(ResourcesTest, LoadsASettingsAssetByPathAtOnce)
{
    Write("resources/Shop Module/Settings.json",
          R"({"storeUrl": "https://example.org/store", "retries": 3})");
    const auto settings = Engine::Resources::Load<ShopSettings>("Shop Module/Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->storeUrl, "https://example.org/store");
    EXPECT_EQ(settings->retries, 3);
}

TEST_F(ResourcesTest, BadAssetsFailNamingTheFile)
{
    const std::string file = (assets() / "resources/Shop/Settings.json").string();
    struct Case
    {
        const char* text;  // nullptr: no file
        const char* path;
        const char* says;
    };
    for (const Case& c :
         {Case{nullptr, "", "does not exist"}, Case{"{\"retries\": ", "", "line 1, column 13"},
          Case{R"({"retries": "many"})", "retries", "expected an integer"}})
    {
        SCOPED_TRACE(c.says);
        // Clears the previous case's file, so the nullptr case really finds none. Removing a file
        // that isn't there is no error.
        std::filesystem::remove(file);
        if (c.text != nullptr) Write("resources/Shop/Settings.json", c.text);
        try
        {
            Engine::Resources::Load<ShopSettings>("Shop/Settings");
            ADD_FAILURE() << "loaded";
        }
        catch (const Engine::DataError& e)
        {
            EXPECT_EQ(e.Source(), file);
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(ResourcesTest, PathsStayInsideTheResourcesDirectory)
{
    // This file sits one level above resources, so "../secret" can't be refused merely because
    // nothing is there.
    Write("secret.json", "{}");
    for (const char* path : {"../secret", "/etc/passwd", "", "Shop//Settings"})
    {
        SCOPED_TRACE(path);
        EXPECT_THROW(Engine::Resources::LoadJson(path), Engine::DataError);
    }
}
}  // namespace

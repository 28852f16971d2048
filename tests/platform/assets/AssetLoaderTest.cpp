/*
 * Tests loading by catalog key: when a load completes, how several loads of a key share one
 * object, and when that object is freed. The fixture writes a catalog with a configuration, a
 * template and the sprite the template uses. The tests start loads, run frames until they are
 * done, take handles from the tasks and follow ReferenceCount and IsLoaded as the handles are
 * released.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/JsonUtility.h"
#include "engine/ObjectRef.h"
#include "engine/SceneRegistry.h"
#include "engine/Rendering/Sprite.h"

namespace
{
struct WaveSettings
{
    int waves = 0;
    std::string title;
};
KK_JSON_RECORD(WaveSettings, waves, title)

void RegisterWaveSettings()
{
    // The name is the one the catalog entry gives as its type, which ties the Waves file to this
    // reader, so it has to be registered before Waves is loaded.
    Engine::AssetLoader::RegisterConfigurationType<WaveSettings>(
        "WaveSettings",
        [](const nlohmann::ordered_json& document, const std::string& source)
        {
            auto settings = std::make_shared<WaveSettings>();
            Engine::JsonUtility::FromJsonValueOverwrite(document, *settings, source);
            return settings;
        });
}

class AssetLoaderTest : public AssetsTest
{
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        RegisterWaveSettings();
        Write("catalog.json", R"({"assets": {
            "Waves": {"file": "configs/waves.json", "kind": "configuration", "type": "WaveSettings"},
            "Crate": {"file": "templates/crate.json", "kind": "template"},
            "Crate_Sprite": {"file": "sprites/crate.svg", "kind": "sprite"}}})");
        Write("configs/waves.json", R"({"waves": 3, "title": "first"})");
        Write("sprites/crate.svg", SquareSvg);
        // The root has no name and the child is an empty object, so that the names given by
        // default can be checked.
        Write("templates/crate.json",
              R"({"components": [{"type": "SpriteRenderer", "sprite": "Crate_Sprite"}], "children": [{}]})");
    }
};

TEST_F(AssetLoaderTest, LoadCompletesOnALaterFrame)
{
    auto task = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    EXPECT_FALSE(task.IsCompleted());
    // Asking for a key does not count as holding it; the count rises when the load is carried out.
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Waves"), 0)
        << "the file must not be read before the frame";
    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    const auto handle = task.GetResult();
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(handle->waves, 3);
    EXPECT_EQ(handle->title, "first");
}

TEST_F(AssetLoaderTest, KeyIsReadOnceAndFreedOnlyWhenTheLastLoadIsReleased)
{
    auto first = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    auto second = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    RunFrames(1);
    const auto a = first.GetResult();
    const auto b = second.GetResult();
    // Both loads give the same object, yet each is counted, so each has to be released.
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Waves"), 2);

    // While loaded, the key is served from the cache, not the file.
    Write("configs/waves.json", R"({"waves": 9, "title": "changed"})");
    auto third = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    Finish(third);
    EXPECT_EQ(third.GetResult()->waves, 3);

    // Three loads are held here. Releasing a leaves two, releasing it again is refused and changes
    // nothing, the third load's release leaves one, and b's leaves none.
    EXPECT_TRUE(Engine::AssetLoader::Release(a));
    EXPECT_FALSE(Engine::AssetLoader::Release(a)) << "a load is released once";
    // The object still lives through b, but this handle no longer gives it: a handle is good for
    // as long as its own load, not for as long as the object.
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b->waves, 3);
    EXPECT_TRUE(Engine::AssetLoader::Release(third.GetResult()));
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Waves"), 1);
    EXPECT_TRUE(Engine::AssetLoader::Release(b));
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Waves"));

    auto again = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    Finish(again);
    EXPECT_EQ(again.GetResult()->waves, 9) << "after the last release the file is read again";
}

TEST_F(AssetLoaderTest, TemplateAndItsSpriteGoWithTheLastRelease)
{
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Crate");
    Finish(task);
    const auto crate = task.GetResult();
    ASSERT_NE(crate.Get(), nullptr);
    EXPECT_TRUE(crate->isTemplate());
    EXPECT_EQ(crate->name(), "crate") << "an unnamed root is named after its file";
    EXPECT_EQ(crate->transform()->GetChild(0)->gameObject()->name(), "GameObject");
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Crate_Sprite"), 1) << "the template holds its sprite";

    auto spriteTask = Engine::AssetLoader::LoadAsync<Engine::Sprite>("Crate_Sprite");
    Finish(spriteTask);
    const auto sprite = spriteTask.GetResult();
    // One for the template and one for the load just made.
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Crate_Sprite"), 2);

    Engine::GameObject* instance = Engine::Object::Instantiate(*crate.Get());
    // Watches the template through a reference that turns false once it is destroyed; the bare
    // pointer could not be asked afterwards.
    Engine::ObjectRef<Engine::GameObject> templateRef(crate.Get());
    Engine::AssetLoader::Release(crate);
    RunFrames(1);
    EXPECT_FALSE(templateRef) << "the template is destroyed with its last load";
    EXPECT_FALSE(instance->IsDestroyed()) << "instances outlive their template";
    // What remains is the test's own load of the sprite. The template gave its count back, and the
    // living instance adds none.
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Crate_Sprite"), 1);
    EXPECT_NE(sprite.Get(), nullptr);
    Engine::AssetLoader::Release(sprite);
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Crate_Sprite"));
}

TEST_F(AssetLoaderTest, HandleGivesOnlyItsOwnType)
{
    auto task = Engine::AssetLoader::LoadAsync<WaveSettings>("Waves");
    Finish(task);
    // Storing the handle as its base drops the static type, so the checks below rest on the type
    // kept with the load: a wrong one gives null and not a miscast pointer.
    const Engine::AssetHandleBase load = task.GetResult();
    EXPECT_NE(load.As<WaveSettings>(), nullptr);
    EXPECT_EQ(load.As<Engine::GameObject>(), nullptr);
    // A typed handle can be made from a load of another type; the mismatch shows only as a null
    // from Get.
    EXPECT_EQ(Engine::AssetHandle<Engine::Sprite>(load).Get(), nullptr);
}

TEST_F(AssetLoaderTest, ShutdownDropsEverythingLoaded)
{
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Crate");
    Finish(task);
    const auto crate = task.GetResult();
    runtime().Shutdown();
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Crate"));
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Crate_Sprite"));
    // The handle outlives the load it stands for, so after the shutdown it must give null and have
    // nothing left to release.
    EXPECT_EQ(crate.Get(), nullptr);
    EXPECT_FALSE(Engine::AssetLoader::Release(crate));
}
}  // namespace

namespace
{
// A template that fails after one of its components took a sprite lets the sprite go: the partly built
// tree is destroyed with the failure instead of being kept with what it holds.
TEST_F(AssetLoaderTest, TemplateFailingAfterItsSpriteLoadedLetsTheSpriteGo)
{
    // Replaces the fixture's catalog before this test loads anything.
    Write("catalog.json", R"({"assets": {
        "Broken": {"file": "templates/broken.json", "kind": "template"},
        "Crate_Sprite": {"file": "sprites/crate.svg", "kind": "sprite"}}})");
    Write("templates/broken.json",
          R"({"components": [{"type": "SpriteRenderer", "sprite": "Crate_Sprite", "noSuchField": 1}]})");

    const auto templates = []
    {
        std::size_t count = 0;
        // isTemplate is a bool and adds 0 or 1, so the sum is the number of template objects in
        // the registry, children included.
        for (const auto& owned : Engine::SceneRegistry::Instance().objects()) count += owned->isTemplate();
        return count;
    };
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Broken");
    RunFrames(2);
    EXPECT_THROW(task.GetResult(), Engine::DataError);
    // One more frame, so that objects destroyed by the failure have left the registry before they
    // are counted.
    RunFrames(1);
    EXPECT_FALSE(Engine::AssetLoader::IsLoaded("Crate_Sprite"));
    EXPECT_EQ(templates(), 0u) << "nothing of the broken tree is kept";
}
}  // namespace

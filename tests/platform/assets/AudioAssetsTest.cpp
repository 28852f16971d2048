// Sounds as catalog assets: a template's AudioSource loads its clip with the template, counts it while the
// template is held, plays it once where an instance appears, and reports bad fields by file and path.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/NullAudioBackend.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace
{
// The sprite is in the catalog only to be named where a sound belongs. The template's file is
// missing from SetUp, so a test calls WriteBell before it loads Bell.
class AudioAssetsTest : public AssetsTest
{
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        Write("catalog.json", R"({"assets": {
            "Bell": {"file": "templates/bell.json", "kind": "template"},
            "Ping": {"file": "audio/ping.ogg", "kind": "audio"},
            "Dot_Sprite": {"file": "sprites/dot.svg", "kind": "sprite"}}})");
        std::filesystem::create_directories(assets() / "audio");
        // The source path is relative, so the tests have to run from the directory that holds
        // assets; copy_file throws when the sound is not found.
        std::filesystem::copy_file("assets/audio/Hit.ogg", assets() / "audio/ping.ogg");
        Write("sprites/dot.svg", SquareSvg);
    }

    // The fields follow a comma inside the component object, so they must be at least one JSON
    // member and must not end in a comma.
    void WriteBell(const std::string& fields)
    {
        Write("templates/bell.json", R"({"components": [{"type": "AudioSource", )" + fields + "}]}");
    }
};

TEST_F(AudioAssetsTest, AClipGoesWithItsTemplateAndPlaysOnceWhereAnInstanceAppears)
{
    // The null backend needs no sound device; what would be heard is read from the mixer's log.
    Engine::AudioMixer mixer(std::make_unique<Engine::NullAudioBackend>());
    mixer.AttachTo(runtime());
    std::ostringstream log;
    mixer.SetLog(&log);
    // Lowest and highest pitch are equal, which leaves no room for variation.
    WriteBell(R"("clip": "Ping", "volume": 0.5, "pitch": [1, 1], "playOnAwake": true)");

    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Bell");
    Finish(task);
    const Engine::AssetHandle<Engine::GameObject> bell = task.GetResult();
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Ping"), 1);
    // A frame with only the template there: playOnAwake is set on it too, so a sound started by
    // mistake would be in the log by now.
    RunFrames(1);
    EXPECT_EQ(log.str(), "") << "the template itself is never heard";

    Engine::GameObject* instance = Engine::Object::Instantiate(*bell.Get());
    RunFrames(1);
    EXPECT_NE(log.str().find(R"("clip":"Ping","volume":0.500)"), std::string::npos) << log.str();
    // The log shows that the clip was started, the count that it was started just once.
    EXPECT_EQ(mixer.startedCount(), 1u);
    Engine::Object::Destroy(instance);
    RunFrames(1);

    Engine::AssetLoader::Release(bell);
    EXPECT_EQ(Engine::AssetLoader::ReferenceCount("Ping"), 0);
}

TEST_F(AudioAssetsTest, AnInstanceIsPannedByWhereItIsOnTheMainCamerasScreen)
{
    Engine::AudioMixer mixer(std::make_unique<Engine::NullAudioBackend>());
    mixer.AttachTo(runtime());
    std::ostringstream log;
    mixer.SetLog(&log);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    // Panning goes by the main camera, which is found by this tag.
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    WriteBell(R"("clip": "Ping", "playOnAwake": true)");
    auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Bell");
    Finish(task);

    // The left edge, the middle and half-way to the right edge of what the camera shows.
    const float halfWidth = camera->worldRect().width / 2.0f;
    // The position is set before the next frame runs, so the sound starts from there and not from
    // where the template stands.
    for (const float x : {-halfWidth, 0.0f, halfWidth / 2.0f})
        Engine::Object::Instantiate(*task.GetResult().Get())->transform()->SetPosition({x, 1.0f, 0.0f});
    RunFrames(1);
    const std::string heard = log.str();
    // In half widths from the middle the three stand at -1, 0 and 0.5. An edge of the screen pans
    // by 0.8 and the rest is in proportion, so 0.5 gives 0.5 * 0.8 = 0.400.
    EXPECT_NE(heard.find(R"("pan":-0.800)"), std::string::npos) << heard;
    EXPECT_NE(heard.find(R"("pan":0.000)"), std::string::npos) << heard;
    EXPECT_NE(heard.find(R"("pan":0.400)"), std::string::npos) << heard;
}

TEST_F(AudioAssetsTest, BadFieldsNameTheTemplateAndThePathInIt)
{
    // Each case breaks one rule and gives a piece of the message that must result: the path of the
    // field, the rule itself, the kind found, or the values allowed.
    const struct
    {
        const char* fields;
        const char* expected;
    } cases[] = {
        {R"("clip": "Ping", "volume": 1.5)", "components[0].volume"},
        {R"("clip": "Ping", "pitch": [1.2, 0.8])", "lowest <= highest"},
        {R"("clip": "Dot_Sprite")", "(\"Dot_Sprite\" is a sprite)"},
        {R"("clip": "Ping", "output": "loud")", "\"sound\" \"music\""},
    };
    for (const auto& c : cases)
    {
        // Drops what an earlier case may have left loaded, so that Bell is read from the file
        // written next.
        Engine::AssetLoader::Clear();
        WriteBell(c.fields);
        auto task = Engine::AssetLoader::LoadAsync<Engine::GameObject>("Bell");
        // A task that failed counts as completed too, so this passes and FailureOf then takes the
        // error out.
        Finish(task);
        const std::string message = FailureOf(task).what();
        EXPECT_NE(message.find("bell.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.fields << ": " << message;
    }
}
}  // namespace

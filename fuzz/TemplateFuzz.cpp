// Object templates: any text builds a whole object tree or is refused with one DataError, leaving nothing
// behind. The game's, the engine's and the consent module's component types are known, and keys resolve
// against the shipped catalog, as when the game loads a template.
#include <memory>

#include "Feature.Main/GameTypes.h"
#include "FuzzSupport.h"
#include "UserConsentModule/UserConsentComponentTypes.h"
#include "engine/Application.h"
#include "engine/Assets/AssetFiles.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/Assets/TemplateReader.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace
{
Engine::Runtime& Setup()
{
    static const std::unique_ptr<Engine::Runtime> runtime = []
    {
        Fuzz::UseScratchDataDirectory();
        Engine::Application::SetHeadless(true);
        Engine::Application::SetAssetsPath(std::filesystem::path(KK_SOURCE_DIR) / "assets");
        auto made = std::make_unique<Engine::Runtime>();
        made->SetRenderEnabled(false);
        Feature::Implementations::Main::RegisterGameTypes();
        Orvane::UserConsent::UserConsentComponentTypes::Register();
        return made;
    }();
    return *runtime;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Runtime& runtime = Setup();
    Fuzz::QuietLog quiet;
    try
    {
        const auto document = Engine::AssetFiles::ParseJson(Fuzz::Text(data, size), "fuzz.json");
        Engine::TemplateReader::Result result = Engine::TemplateReader::Read(document, "fuzz.json");
        Fuzz::Require(result.root != nullptr, "a template read without a root");
        Engine::Object::Destroy(result.root);
        for (const auto& dependency : result.dependencies) Engine::AssetLoader::Release(dependency);
    }
    catch (const Engine::DataError&)
    {
    }
    runtime.Frame(0.0f);  // destroyed objects go at the end of a frame
    return 0;
}

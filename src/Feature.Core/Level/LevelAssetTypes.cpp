#include "Feature.Core/Level/LevelAssetTypes.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Feature.Core/Configs/GameplayConfigScriptable.h"
#include "engine/Assets/AssetLoader.h"

namespace Feature::Core
{
void RegisterLevelAssetTypes()
{
    Engine::AssetLoader::RegisterConfigurationType<GameplayConfigScriptable>(
        "GameplayConfig",
        [](const nlohmann::ordered_json& document, const std::string& source)
        {
            // The reader takes the plain JSON type; member order does not matter to it.
            const nlohmann::json asset = nlohmann::json::parse(document.dump());
            return std::make_shared<GameplayConfigScriptable>(
                GameplayConfigScriptable::FromJson(asset, source));
        });
}
}  // namespace Feature::Core

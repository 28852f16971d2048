#include "Feature.Core/Configs/GameplayConfigScriptable.h"

#include <nlohmann/json.hpp>

#include "Feature.Core/Configs/GameplayConfigReader.h"
#include "engine/DataError.h"

namespace Feature::Core
{
GameplayConfigScriptable GameplayConfigScriptable::FromJson(const std::string& text,
                                                            const std::string& sourceName)
{
    nlohmann::json asset;
    try
    {
        asset = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)  // also a number beyond a double's range
    {
        // The library's message carries line and column; drop its internal "[json.exception...] " tag.
        std::string detail = error.what();
        if (const auto at = detail.find("] ");
            detail.rfind("[json.exception", 0) == 0 && at != std::string::npos)
        {
            detail.erase(0, at + 2);
        }
        throw Engine::DataError(sourceName, "", "expected JSON text (" + detail + ")");
    }
    return FromJson(asset, sourceName);
}

GameplayConfigScriptable GameplayConfigScriptable::FromJson(const nlohmann::json& asset,
                                                            const std::string& sourceName)
{
    return GameplayConfigReader(sourceName).Read(asset);
}
}  // namespace Feature::Core

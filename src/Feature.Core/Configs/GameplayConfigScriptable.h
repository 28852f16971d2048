#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Feature.Core/Configs/GeneralConfig.h"

namespace Feature::Core
{
/// The gameplay configuration asset: one GeneralConfig.
///
/// Asset form: {"config": {...}} with GeneralConfig's members by field name ("heroPosition", "waves", ...),
/// nested records as objects, lists as arrays, enumerations as their numbers and vectors as {"x": .., "y":
/// ..}. A member left out keeps its default; unknown members are ignored.
class GameplayConfigScriptable
{
public:
    const GeneralConfig& Config() const { return _config; }

    /// Reads an asset's text. sourceName names the asset in error messages.
    /// Throws Engine::DataError for text that is not JSON, a member of the wrong type or out of range, and a
    /// configuration the game cannot run with (no waves, fewer than three levels in a by-level list).
    static GameplayConfigScriptable FromJson(const std::string& text, const std::string& sourceName);
    /// As above, for an asset already parsed.
    static GameplayConfigScriptable FromJson(const nlohmann::json& asset, const std::string& sourceName);

private:
    friend class GameplayConfigReader;

    GeneralConfig _config;
};
}  // namespace Feature::Core

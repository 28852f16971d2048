#pragma once

#include <nlohmann/json.hpp>

namespace Feature::Core::Testing
{
/// The smallest gameplay configuration asset that loads: one wave of one default group and three default
/// levels in every by-level list. Tests edit what they need ("config" holds the members) and load it with
/// GameplayConfigScriptable::FromJson.
inline nlohmann::json MinimalGameplayAsset()
{
    using nlohmann::json;
    const json threeLevels = json::array({json::object(), json::object(), json::object()});
    return {{"config",
             {{"waves", json::array({{{"groups", json::array({json::object()})}}})},
              {"swordWeapon", threeLevels},
              {"axeWeapon", threeLevels},
              {"bombWeapon", threeLevels},
              {"crossbowWeapon", threeLevels},
              {"shieldModifier", threeLevels},
              {"runeAttackModifier", threeLevels},
              {"runeDefenseModifier", threeLevels}}}};
}
}  // namespace Feature::Core::Testing

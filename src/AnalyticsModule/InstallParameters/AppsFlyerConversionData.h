#pragma once

#include "AnalyticsModule/ObjectMap.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// Conversion data that an earlier version of the module stored on the device. Only read, never written:
/// when present it is reported in place of the entries simulated from the first attribution.
class AppsFlyerConversionData
{
public:
    static constexpr const char* PLAYER_PREFS_KEY = "Analytics_Conversion_Data";

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    bool exists = false;

    /// Reads the player setting. Stored text that is not readable conversion data is logged and treated as
    /// none, so the simulated entries are used instead.
    static AppsFlyerConversionData Load();
    /// Adds each key with its value (the module's null marker reads as absent), replacing a value the map
    /// already holds under that key; nothing when the two lists do not pair up.
    void Populate(ObjectMap& map) const;

    nlohmann::ordered_json ToJson() const;
    /// Accepts the member names of the layouts that stored it. A key stored more than once keeps its first
    /// place and its last value (logged). Throws JsonFields::ShapeError on a member of the wrong type.
    void ReadJson(const nlohmann::ordered_json& json);

private:
    void FoldRepeatedKeys();
};
}  // namespace Orvane::Analytics

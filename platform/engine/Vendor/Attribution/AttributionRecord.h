#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Engine::Vendor::Attribution
{
/// Where an install came from, as the attribution service reports it. Any field may be absent.
struct AttributionRecord
{
    std::optional<std::string> trackerToken;
    std::optional<std::string> trackerName;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> adid;
    std::optional<std::string> costType;
    std::optional<double> costAmount;
    std::optional<std::string> costCurrency;

    /// Reads the fields present in a JSON object (unknown members ignored). Throws Engine::DataError naming
    /// `source` for a member of the wrong type or a value that is not an object.
    static AttributionRecord FromJson(const nlohmann::json& json, const std::string& source,
                                      const std::string& path);
    /// The present fields only.
    nlohmann::json ToJson() const;
};
}  // namespace Engine::Vendor::Attribution

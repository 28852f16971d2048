#pragma once

#include "AnalyticsModule/InstallParameters/IAttributionData.h"
#include "AnalyticsModule/ObjectMap.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace Orvane::Analytics
{
/// One snapshot of the attribution, named by its suffix ("init" for the first ever, "act" for the latest).
/// Absent strings stay absent in memory and are stored as "".
class FromAdjust
{
public:
    /// Network names of the attribution service mapped to the source names that install reports group by.
    class NetworkNameSimplifier
    {
    public:
        static constexpr const char* GOOGLE_AD_WORDS = "googleadwords_int";
        static constexpr const char* FACEBOOK_ADS = "Facebook Ads";
        static constexpr const char* SNAPCHAT = "snapchat_int";
        static constexpr const char* TWITTER = "Twitter";

        /// The mapped name, or the network unchanged (absent stays absent). Exact, case-sensitive match.
        static std::optional<std::string> Simplify(const std::optional<std::string>& network);
    };

    FromAdjust() = default;
    explicit FromAdjust(std::string suffix) : m_suffix(std::move(suffix)) {}

    std::optional<std::string> adid;
    std::optional<std::string> network;
    std::optional<std::string> adgroup;
    std::optional<std::string> campaign;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> trackerName;
    std::optional<std::string> trackerToken;
    std::optional<std::string> costType;
    double costAmount = 0.0;
    std::optional<std::string> costCurrency;

    const std::string& suffix() const noexcept { return m_suffix; }
    bool haveCost() const noexcept { return m_haveCost; }

    void UpdateWithAttributionData(const IAttributionData& attribution);
    /// Adds "adjust_<parameter>_<suffix>" for the eight attribution strings, and the three cost entries when
    /// the attribution carried a cost.
    void Populate(ObjectMap& map) const;
    /// Adds the snapshot under the key names of the older install-report format.
    void PopulateSimulatedAppsFlyerConversionData(ObjectMap& map) const;

    nlohmann::ordered_json ToJson() const;
    /// Throws JsonFields::ShapeError on a member of the wrong type.
    void ReadJson(const nlohmann::ordered_json& json);

private:
    /// The eleven "adjust_<parameter>_<suffix>" keys, made once per suffix so Populate does not allocate.
    const std::string& Key(int parameter) const;

    std::string m_suffix;
    bool m_haveCost = false;
    mutable std::string m_keySuffix;
    mutable std::array<std::string, 11> m_keys;
};
}  // namespace Orvane::Analytics

/*
 * Keeps a copy of one attribution and writes it into event maps in two forms: under its own
 * "adjust_" keys, and under the key names of conversion data. UpdateWithAttributionData or
 * ReadJson fills the fields, and the Populate methods only read them. The suffix becomes part of
 * each "adjust_" key, so records with different suffixes can share a map. Whether a cost was
 * reported is tracked by a flag of its own, because the amount is a plain number.
 */
#include "AnalyticsModule/InstallParameters/FromAdjust.h"

#include "AnalyticsModule/UserData/JsonFields.h"

#include <string_view>

namespace Orvane::Analytics
{
namespace
{
// The order is fixed by Populate, which addresses these by index: 0 to 7 are the plain texts and 8
// to 10 the cost group. Inserting a name in the middle would put values under the wrong keys.
constexpr std::string_view k_parameters[] = {"adid",     "network",    "adgroup",     "campaign",
                                             "creative", "clickLabel", "trackerName", "trackerToken",
                                             "costType", "costAmount", "costCurrency"};

struct NetworkAlias
{
    std::string_view reported;
    const char* simplified;
};

using Simplifier = FromAdjust::NetworkNameSimplifier;
// Several reported names share one simplified name. They are compared whole and case-sensitively,
// so each variant needs its own row.
const NetworkAlias k_networks[] = {
    {"Google Ads ACI", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads ACE", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads Pre-registration", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads Shopping", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads Search", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads Display", Simplifier::GOOGLE_AD_WORDS},
    {"Google Ads Video", Simplifier::GOOGLE_AD_WORDS},
    {"Facebook Installs", Simplifier::FACEBOOK_ADS},
    {"Off-Facebook Installs", Simplifier::FACEBOOK_ADS},
    {"Instagram Installs", Simplifier::FACEBOOK_ADS},
    {"Facebook Messenger Installs", Simplifier::FACEBOOK_ADS},
    {"Snapchat Audience Network", Simplifier::SNAPCHAT},
    {"Snapchat Installs", Simplifier::SNAPCHAT},
    {"Twitter Installs", Simplifier::TWITTER},
    {"Twitter Audience Platform", Simplifier::TWITTER},
};

// A name not in the table comes back unchanged. In that case the view points into the caller's
// text, which must outlive it.
std::string_view SimplifiedView(std::string_view network)
{
    for (const auto& alias : k_networks)
    {
        if (alias.reported == network) return alias.simplified;
    }
    return network;
}

// Adds without a temporary copy of the text.
void AddOptional(ObjectMap& map, std::string_view key, const std::optional<std::string>& text)
{
    if (text)
        map.AddText(key, *text);
    else
        map.Add(key, Value());
}

// An absent text is written as "", so after ToJson and ReadJson it is present but empty.
nlohmann::ordered_json ToJsonString(const std::optional<std::string>& text)
{
    return text.value_or("");
}

void ReadOptional(const nlohmann::ordered_json& json, std::string_view name,
                  std::optional<std::string>& field)
{
    std::string text = field.value_or("");
    // Remembered separately, because text alone cannot tell a stored "" from a missing member.
    // Without it, reading a record that lacks the member would turn nullopt into an empty string.
    const bool present = json.contains(name) && !json[std::string(name)].is_null();
    JsonFields::ReadString(json, {name}, text);
    if (present) field = std::move(text);
}
}  // namespace

// Returns an owned copy, so the result does not depend on the argument's lifetime.
std::optional<std::string> FromAdjust::NetworkNameSimplifier::Simplify(
    const std::optional<std::string>& network)
{
    if (!network) return std::nullopt;
    return std::string(SimplifiedView(*network));
}

// Builds all the keys at once and reuses them until the suffix changes; parameter 1 with the
// suffix "x" gives "adjust_network_x". Although const, it writes the cache, so concurrent calls on
// one object need a lock.
const std::string& FromAdjust::Key(int parameter) const
{
    // The second test catches the first call, when the remembered suffix may already equal the
    // current one although no key has been built.
    if (m_keySuffix != m_suffix || m_keys[0].empty())
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            m_keys[i] = "adjust_" + std::string(k_parameters[i]) + "_" + m_suffix;
        m_keySuffix = m_suffix;
    }
    return m_keys[static_cast<std::size_t>(parameter)];
}

// Replaces the whole record: a value absent from the new attribution clears the old one rather
// than leaving it in place.
void FromAdjust::UpdateWithAttributionData(const IAttributionData& attribution)
{
    adid = attribution.Adid();
    network = attribution.Network();
    adgroup = attribution.Adgroup();
    campaign = attribution.Campaign();
    creative = attribution.Creative();
    clickLabel = attribution.ClickLabel();
    trackerName = attribution.TrackerName();
    trackerToken = attribution.TrackerToken();
    const std::optional<double> cost = attribution.CostAmount();
    // Tells a reported cost of 0.0 from no cost at all, as both leave 0.0 in costAmount.
    m_haveCost = cost.has_value();
    costType = attribution.CostType();
    costCurrency = attribution.CostCurrency();
    costAmount = cost.value_or(0.0);
}

void FromAdjust::Populate(ObjectMap& map) const
{
    // Same order as the first eight entries of k_parameters, since one index selects both the key
    // and the value.
    const std::optional<std::string>* strings[] = {&adid,     &network,    &adgroup,     &campaign,
                                                   &creative, &clickLabel, &trackerName, &trackerToken};
    for (int i = 0; i < 8; ++i) AddOptional(map, Key(i), *strings[i]);
    // Without an amount the whole cost group is left out, even if a type or currency was given.
    // Absent texts above, by contrast, are still added with an empty Value.
    if (!m_haveCost) return;
    AddOptional(map, Key(8), costType);
    map.Add(Key(9), costAmount);
    AddOptional(map, Key(10), costCurrency);
}

// Only the network is translated: "Instagram Installs" is reported as FACEBOOK_ADS, while an
// unlisted network keeps its name.
void FromAdjust::PopulateSimulatedAppsFlyerConversionData(ObjectMap& map) const
{
    if (network)
        map.AddText("media_source", SimplifiedView(*network));
    else
        map.Add("media_source", Value());
    AddOptional(map, "campaign", campaign);
    // The ad group fills both this key and "adset", as the attribution has no separate value for
    // each.
    AddOptional(map, "af_siteid", adgroup);
    AddOptional(map, "adset", adgroup);
    AddOptional(map, "af_ad", creative);
}

nlohmann::ordered_json FromAdjust::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["adid"] = ToJsonString(adid);
    json["network"] = ToJsonString(network);
    json["adgroup"] = ToJsonString(adgroup);
    json["campaign"] = ToJsonString(campaign);
    json["creative"] = ToJsonString(creative);
    json["clickLabel"] = ToJsonString(clickLabel);
    json["trackerName"] = ToJsonString(trackerName);
    json["trackerToken"] = ToJsonString(trackerToken);
    json["costType"] = ToJsonString(costType);
    json["costAmount"] = costAmount;
    json["costCurrency"] = ToJsonString(costCurrency);
    json["m_suffix"] = m_suffix;
    // Stored beside the amount, which is written as 0.0 when there was no cost and would otherwise
    // read back as a real one.
    json["m_haveCost"] = m_haveCost;
    return json;
}

// Members that are missing keep their current values, so reading into a used object mixes old and
// stored data.
void FromAdjust::ReadJson(const nlohmann::ordered_json& json)
{
    ReadOptional(json, "adid", adid);
    ReadOptional(json, "network", network);
    ReadOptional(json, "adgroup", adgroup);
    ReadOptional(json, "campaign", campaign);
    ReadOptional(json, "creative", creative);
    ReadOptional(json, "clickLabel", clickLabel);
    ReadOptional(json, "trackerName", trackerName);
    ReadOptional(json, "trackerToken", trackerToken);
    ReadOptional(json, "costType", costType);
    JsonFields::ReadDouble(json, {"costAmount"}, costAmount);
    ReadOptional(json, "costCurrency", costCurrency);
    // Key notices the changed suffix on its next call and rebuilds its cache, so nothing needs
    // resetting here.
    JsonFields::ReadString(json, {"m_suffix"}, m_suffix);
    JsonFields::ReadBool(json, {"m_haveCost"}, m_haveCost);
}
}  // namespace Orvane::Analytics

/*
 * Converts attribution records to and from JSON, keeping "absent" distinct from "empty". Reading
 * treats a missing member and a null one alike, and writing leaves absent fields out, so a null
 * does not survive a round trip: {"network": "x", "adid": null} comes back as {"network": "x"}.
 * The member names are spelled once in each direction and must stay in step.
 */
#include "engine/Vendor/Attribution/AttributionRecord.h"

#include "engine/DataError.h"

namespace Engine::Vendor::Attribution
{
namespace
{
// Leaves the field untouched when the member is missing or null, so it keeps its initial nullopt.
// An empty string is a value and is stored.
void ReadText(const nlohmann::json& json, const char* name, const std::string& source,
              const std::string& path, std::optional<std::string>& field)
{
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    // The path leads to the member: "attribution" and "network" report "attribution.network".
    if (!it->is_string()) throw DataError(source, path + "." + name, "expected a string");
    field = it->get<std::string>();
}

void WriteText(nlohmann::json& json, const char* name, const std::optional<std::string>& field)
{
    if (field) json[name] = *field;
}
}  // namespace

AttributionRecord AttributionRecord::FromJson(const nlohmann::json& json, const std::string& source,
                                              const std::string& path)
{
    // Null fails here too, so a caller for whom null means "no record" must test for it first.
    if (!json.is_object()) throw DataError(source, path, "expected an object of attribution fields");
    AttributionRecord record;
    ReadText(json, "trackerToken", source, path, record.trackerToken);
    ReadText(json, "trackerName", source, path, record.trackerName);
    ReadText(json, "network", source, path, record.network);
    ReadText(json, "campaign", source, path, record.campaign);
    ReadText(json, "adgroup", source, path, record.adgroup);
    ReadText(json, "creative", source, path, record.creative);
    ReadText(json, "clickLabel", source, path, record.clickLabel);
    ReadText(json, "adid", source, path, record.adid);
    ReadText(json, "costType", source, path, record.costType);
    // The one numeric field, so it repeats ReadText's rules with a number check. An integer such
    // as 2 is accepted and stored as 2.0.
    if (auto it = json.find("costAmount"); it != json.end() && !it->is_null())
    {
        if (!it->is_number()) throw DataError(source, path + ".costAmount", "expected a number");
        record.costAmount = it->get<double>();
    }
    ReadText(json, "costCurrency", source, path, record.costCurrency);
    return record;
}

nlohmann::json AttributionRecord::ToJson() const
{
    // Starting from an object makes an empty record come out as {} instead of null, which FromJson
    // would reject.
    nlohmann::json json = nlohmann::json::object();
    WriteText(json, "trackerToken", trackerToken);
    WriteText(json, "trackerName", trackerName);
    WriteText(json, "network", network);
    WriteText(json, "campaign", campaign);
    WriteText(json, "adgroup", adgroup);
    WriteText(json, "creative", creative);
    WriteText(json, "clickLabel", clickLabel);
    WriteText(json, "adid", adid);
    WriteText(json, "costType", costType);
    if (costAmount) json["costAmount"] = *costAmount;
    WriteText(json, "costCurrency", costCurrency);
    return json;
}
}  // namespace Engine::Vendor::Attribution

#include "AnalyticsModule/InstallParameters/AppsFlyerConversionData.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/Queue/TrackEventCacheData.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/PlayerPrefs.h"

#include <cctype>

namespace Orvane::Analytics
{
AppsFlyerConversionData AppsFlyerConversionData::Load()
{
    AppsFlyerConversionData data;
    const std::string text = Engine::PlayerPrefs::GetString(PLAYER_PREFS_KEY, "");
    bool blank = true;
    for (unsigned char c : text) blank = blank && std::isspace(c);
    data.exists = !blank;
    if (!data.exists) return data;

    try
    {
        const auto json = JsonFields::Parse(text);
        if (json.is_discarded()) throw JsonFields::ShapeError("(root)", "JSON text");
        JsonFields::RequireObject(json, "(root)");
        data.ReadJson(json);
    }
    catch (const JsonFields::ShapeError& error)
    {
        AnalyticsDebug::LogError(std::string("Stored conversion data (") + PLAYER_PREFS_KEY +
                                 ") is unreadable at " + error.Path() + ", expected " + error.Expected() +
                                 "; it is ignored");
        return AppsFlyerConversionData{};
    }
    return data;
}

void AppsFlyerConversionData::Populate(ObjectMap& map) const
{
    if (m_keys.size() != m_values.size()) return;
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        if (m_values[i] == TrackEventCacheData::STRING_NULL_VALUE)
            map.Add(m_keys[i], Value());
        else
            map.Add(m_keys[i], m_values[i]);
    }
}

nlohmann::ordered_json AppsFlyerConversionData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["m_keys"] = m_keys;
    json["m_values"] = m_values;
    json["exists"] = exists;
    return json;
}

void AppsFlyerConversionData::ReadJson(const nlohmann::ordered_json& json)
{
    JsonFields::ReadStringList(json, {"cachedConversionDataKeys", "m_cachedConversionDataKeys", "m_keys"},
                               m_keys);
    JsonFields::ReadStringList(
        json, {"cachedConversionDataValues", "m_cachedConversionDataValues", "m_values"}, m_values);
    JsonFields::ReadBool(json, {"exists"}, exists);
}
}  // namespace Orvane::Analytics

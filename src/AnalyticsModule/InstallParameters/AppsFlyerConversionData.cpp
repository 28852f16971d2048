/*
 * Reads stored conversion data from the player settings and copies it into an event's map. The
 * data is two parallel lists, where the key at one index belongs to the value at the same index.
 * Load parses the text and hands it to ReadJson, which folds repeated keys, so Populate afterwards
 * writes each key once. Lists of different length are left unfolded and add nothing to the map.
 */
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
    // Set before parsing, so a record without an "exists" member still counts as present.
    data.exists = !blank;
    if (!data.exists) return data;

    try
    {
        const auto json = JsonFields::Parse(text);
        // Unparsable text is turned into the same exception as a wrong shape, so one handler deals
        // with both.
        if (json.is_discarded()) throw JsonFields::ShapeError("(root)", "JSON text");
        JsonFields::RequireObject(json, "(root)");
        data.ReadJson(json);
    }
    catch (const JsonFields::ShapeError& error)
    {
        AnalyticsDebug::LogError(std::string("Stored conversion data (") + PLAYER_PREFS_KEY +
                                 ") is unreadable at " + error.Path() + ", expected " + error.Expected() +
                                 "; it is ignored");
        // Returns a new object instead of data, because ReadJson may have filled the keys before
        // it failed on the values.
        return AppsFlyerConversionData{};
    }
    return data;
}

void AppsFlyerConversionData::Populate(ObjectMap& map) const
{
    if (m_keys.size() != m_values.size()) return;
    // Set, not Add: these are stored, not ours, and a key that is already in the map must not stop the
    // event (a repeat of a key of the record itself is folded when it is read).
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        // The lists hold only text, so null is stored as a marker string and turned back into an
        // empty Value here.
        if (m_values[i] == TrackEventCacheData::STRING_NULL_VALUE)
            map.Set(m_keys[i], Value());
        else
            map.Set(m_keys[i], m_values[i]);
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
    // Must follow both reads, since folding moves values along with their keys.
    FoldRepeatedKeys();
}

// Keys a, b, a with values 1, 2, 3 become a, b with 3, 2: the third entry matches the first, gives
// it its value and is erased.
void AppsFlyerConversionData::FoldRepeatedKeys()
{
    if (m_keys.size() != m_values.size()) return;
    for (std::size_t later = 1; later < m_keys.size(); ++later)
    {
        for (std::size_t earlier = 0; earlier < later; ++earlier)
        {
            if (m_keys[earlier] != m_keys[later]) continue;
            AnalyticsDebug::LogWarning("Stored conversion data repeats the key '" + m_keys[later] +
                                       "'; the later value is kept");
            m_values[earlier] = std::move(m_values[later]);
            m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(later));
            m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(later));
            // The erase moved the next entry into this slot, so the index steps back for the
            // loop's increment to land on it again. It is at least 1 here and cannot wrap.
            --later;
            // Entries before this one are already distinct, so there is no second match to look
            // for.
            break;
        }
    }
}
}  // namespace Orvane::Analytics

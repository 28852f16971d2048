/*
 * Flattens an event's two maps into paired lists of strings, rebuilds maps from them, and converts
 * the record to and from JSON. Fill writes the lists through ToLists and the getters read them
 * through FromLists. Value types do not survive the trip: an int32 5 comes back as the string "5",
 * while an absent value is restored through its marker.
 */
#include "AnalyticsModule/Queue/TrackEventCacheData.h"

#include "AnalyticsModule/UserData/JsonFields.h"

namespace Orvane::Analytics
{
namespace
{
// Pushes exactly one key and one value per entry, so index i names a pair in both lists. The lists
// are cleared first because a reused record still holds its previous event.
void ToLists(const ObjectMap* map, std::vector<std::string>& keys, std::vector<std::string>& values)
{
    keys.clear();
    values.clear();
    if (map == nullptr) return;
    keys.reserve(map->Count());
    values.reserve(map->Count());
    for (const auto& entry : *map)
    {
        keys.push_back(entry.key);
        // AppendText writes nothing for an absent value, which would then read back as an empty
        // string; the marker keeps the two apart.
        if (std::holds_alternative<std::monostate>(entry.value))
        {
            values.emplace_back(TrackEventCacheData::STRING_NULL_VALUE);
        }
        else
        {
            values.emplace_back();
            AppendText(values.back(), entry.value);
        }
    }
}

// The keys decide the result, so surplus values are ignored. Set is used because Add would throw
// on a key stored twice; here the later value wins.
void FromLists(const std::vector<std::string>& keys, const std::vector<std::string>& values, ObjectMap& map)
{
    map.Clear();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        // A stored record whose lists do not pair up gives absent values for the keys without one.
        if (i >= values.size() || values[i] == TrackEventCacheData::STRING_NULL_VALUE)
            map.Set(keys[i], Value());
        else
            map.Set(keys[i], values[i]);
    }
}
}  // namespace

void TrackEventCacheData::Fill(const std::string& name, const ObjectMap* eventData,
                               const ObjectMap* userDataDict, ETrackingEndpoint endPointValue)
{
    eventName = name;
    endPoint = endPointValue;
    ToLists(eventData, m_eventDataKeys, m_eventDataValues);
    ToLists(userDataDict, m_userDataKeys, m_userDataValues);
}

ObjectMap TrackEventCacheData::GetEventData() const
{
    ObjectMap map(m_eventDataKeys.size());
    GetEventData(map);
    return map;
}

ObjectMap TrackEventCacheData::GetUserData() const
{
    ObjectMap map(m_userDataKeys.size());
    GetUserData(map);
    return map;
}

void TrackEventCacheData::GetEventData(ObjectMap& map) const
{
    FromLists(m_eventDataKeys, m_eventDataValues, map);
}
void TrackEventCacheData::GetUserData(ObjectMap& map) const
{
    FromLists(m_userDataKeys, m_userDataValues, map);
}

nlohmann::ordered_json TrackEventCacheData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["eventName"] = eventName;
    json["m_eventDataKeys"] = m_eventDataKeys;
    json["m_eventDataValues"] = m_eventDataValues;
    json["m_userDataKeys"] = m_userDataKeys;
    json["m_userDataValues"] = m_userDataValues;
    // Stored as the enum's number, so renumbering ETrackingEndpoint would change the destination
    // of events already stored.
    json["endPoint"] = static_cast<std::int32_t>(endPoint);
    return json;
}

void TrackEventCacheData::ReadJson(const nlohmann::ordered_json& json)
{
    using namespace JsonFields;
    RequireObject(json, "m_data[]");
    ReadString(json, {"eventName"}, eventName);
    ReadStringList(json, {"eventDataKeys", "m_eventDataKeys"}, m_eventDataKeys);
    ReadStringList(json, {"eventDataValues", "m_eventDataValues"}, m_eventDataValues);
    ReadStringList(json, {"userDataKeys", "m_userDataKeys"}, m_userDataKeys);
    ReadStringList(json, {"userDataValues", "m_userDataValues"}, m_userDataValues);
    // Starts from the current value, so endPoint changes only if ReadInt32 writes a new number.
    std::int32_t endPointValue = static_cast<std::int32_t>(endPoint);
    ReadInt32(json, {"endPoint"}, endPointValue);
    endPoint = static_cast<ETrackingEndpoint>(endPointValue);
}
}  // namespace Orvane::Analytics

#pragma once

#include "AnalyticsModule/ETrackingEndpoint.h"
#include "AnalyticsModule/ObjectMap.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// One pending event as it is stored: its data and the user data of the moment it was raised, each as
/// parallel lists of texts.
class TrackEventCacheData
{
public:
    /// Stands for an absent value in the stored lists.
    static constexpr const char* STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;

    /// Stores the event; values become their text form (see AppendText), absent ones STRING_NULL_VALUE.
    /// Null maps leave their lists empty.
    void Fill(const std::string& name, const ObjectMap* eventData, const ObjectMap* userDataDict,
              ETrackingEndpoint endPointValue);
    /// The stored event data, every value a string (or absent).
    ObjectMap GetEventData() const;
    ObjectMap GetUserData() const;
    /// The same, into reused maps.
    void GetEventData(ObjectMap& map) const;
    void GetUserData(ObjectMap& map) const;

    nlohmann::ordered_json ToJson() const;
    /// Accepts the member names of the earlier layout for the four lists. Throws JsonFields::ShapeError.
    void ReadJson(const nlohmann::ordered_json& json);
};
}  // namespace Orvane::Analytics

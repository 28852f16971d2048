/*
 * Keeps pending events in order and passes their records between the waiting deque and a pool of
 * spent ones, so that Enqueue can refill a record before it allocates one. Save writes the waiting
 * records as one JSON text, and Load rebuilds a queue from it. Enqueue and Dequeue change memory
 * only, so the caller has to call Save afterwards.
 */
#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"

#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/PlayerPrefs.h"

#include <stdexcept>

namespace Orvane::Analytics
{
TrackEventCacheDataQueue::TrackEventCacheDataQueue()
{
    m_pool.reserve(10);
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const ObjectMap* eventData,
                                       const ObjectMap* userDataDict, ETrackingEndpoint endPoint)
{
    std::unique_ptr<TrackEventCacheData> record;
    if (!m_pool.empty())
    {
        // The back of the pool is the record Dequeue handed out last, so the Fill below overwrites
        // what that reference shows.
        record = std::move(m_pool.back());
        m_pool.pop_back();
    }
    else
    {
        record = std::make_unique<TrackEventCacheData>();
    }
    record->Fill(eventName, eventData, userDataDict, endPoint);
    m_data.push_back(std::move(record));
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue()
{
    if (m_data.empty()) throw std::logic_error("TrackEventCacheDataQueue.Dequeue: the queue is empty");
    // The record moves to the pool before pop_front, which then destroys only an empty pointer;
    // the returned reference stays backed by the pool.
    m_pool.push_back(std::move(m_data.front()));
    m_data.pop_front();
    return *m_pool.back();
}

std::string TrackEventCacheDataQueue::ToJson() const
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& record : m_data) items.push_back(record->ToJson());
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["m_data"] = std::move(items);
    return JsonFields::Dump(json);
}

void TrackEventCacheDataQueue::Save() const
{
    Engine::PlayerPrefs::SetString(EVENTS_TO_TRACK_KEY, ToJson());
    Engine::PlayerPrefs::Save();
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load()
{
    const std::string text = Engine::PlayerPrefs::GetString(EVENTS_TO_TRACK_KEY, "");
    TrackEventCacheDataQueue queue;
    if (text.empty()) return queue;
    try
    {
        const auto json = JsonFields::Parse(text);
        // Unparsable text is turned into a ShapeError so that it takes the same exit as JSON of
        // the wrong shape.
        if (json.is_discarded()) throw JsonFields::ShapeError("(root)", "JSON text");
        JsonFields::RequireObject(json, "(root)");
        auto data = json.find("m_data");
        // A missing or null list counts as an empty queue and logs nothing.
        if (data != json.end() && !data->is_null())
        {
            if (!data->is_array()) throw JsonFields::ShapeError("m_data", "an array");
            for (const auto& item : *data)
            {
                auto record = std::make_unique<TrackEventCacheData>();
                record->ReadJson(item);
                queue.m_data.push_back(std::move(record));
            }
        }
    }
    catch (const JsonFields::ShapeError&)
    {
        AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        // Returns a fresh queue because the local one may be partly filled: if the third item is
        // malformed, the two read before it are dropped too.
        return TrackEventCacheDataQueue{};
    }
    return queue;
}
}  // namespace Orvane::Analytics

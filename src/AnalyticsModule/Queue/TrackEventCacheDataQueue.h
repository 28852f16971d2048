#pragma once

#include "AnalyticsModule/Queue/TrackEventCacheData.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// Events waiting for the install parameters, oldest first, stored in the player settings after every change
/// so that a killed run sends them in the next one.
class TrackEventCacheDataQueue
{
public:
    static constexpr const char* EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";

    TrackEventCacheDataQueue();

    std::size_t Count() const noexcept { return m_data.size(); }
    void Enqueue(const std::string& eventName, const ObjectMap* eventData, const ObjectMap* userDataDict,
                 ETrackingEndpoint endPoint);
    /// Removes the oldest event. The returned record is valid until the next Enqueue reuses it.
    /// Throws std::logic_error on an empty queue.
    const TrackEventCacheData& Dequeue();
    /// Writes the stored form and flushes the player settings to storage.
    void Save() const;
    /// The stored form: {"m_data":[...]} without whitespace.
    std::string ToJson() const;

    /// The stored queue; an empty one when nothing is stored or the stored text is not a queue (logged).
    static TrackEventCacheDataQueue Load();

private:
    std::deque<std::unique_ptr<TrackEventCacheData>> m_data;
    /// Spent records kept for reuse; not stored.
    std::vector<std::unique_ptr<TrackEventCacheData>> m_pool;
};
}  // namespace Orvane::Analytics

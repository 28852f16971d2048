// The analytics module's queue of pending events ("Analytics_Events_To_Track"): any stored text loads as a
// queue (an empty one when unreadable), and the loaded queue stores back as a queue that loads the same.
#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"
#include "FuzzSupport.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Orvane::Analytics::TrackEventCacheDataQueue;
    Fuzz::QuietLog quiet;
    Engine::PlayerPrefs::SetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY, Fuzz::Text(data, size));
    const TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
    const std::string stored = queue.ToJson();
    Engine::PlayerPrefs::SetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY, stored);
    const TrackEventCacheDataQueue again = TrackEventCacheDataQueue::Load();
    Fuzz::Require(again.Count() == queue.Count(), "the stored queue lost events");
    Fuzz::Require(again.ToJson() == stored, "the stored queue changed in a round trip");
    Engine::PlayerPrefs::DeleteAll();
    return 0;
}

/*
 * Checks the queue that holds tracked events until they can be sent, including its stored form.
 * Events go in with optional data maps, Save writes them to the player settings as parallel key
 * and value lists, and Load rebuilds the queue in the same order. Dequeue hands out a reference to
 * a record that the queue keeps and later refills.
 */
#include "AnalyticsTest.h"

#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"

namespace AnalyticsTests
{
namespace
{
using PendingQueueTest = AnalyticsTest;
constexpr const char* QueueKey = TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY;

TEST_F(PendingQueueTest, ValuesAreStoredAsTextAndComeBackAsStrings)
{
    ObjectMap data;
    data.Add("count", std::int32_t{5});
    data.Add("missing", Value());
    data.Add("flag", true);
    data.Add("ratio", 0.5);
    data.Add("name", std::string("knight"));
    ObjectMap user;
    user.Add("app", std::string("Knapsack Knight"));

    TrackEventCacheDataQueue queue;
    queue.Enqueue("LEVEL_UP", &data, &user, ETrackingEndpoint::ADJUST);
    // Null maps are allowed and are stored as empty lists.
    queue.Enqueue("NO_DATA", nullptr, nullptr, ETrackingEndpoint::FIREBASE);
    queue.Save();
    // The text form drops the value types: 5 becomes "5" and true becomes "True". A null is
    // written as a marker, which keeps it distinct from an empty string.
    EXPECT_EQ(
        Stored(QueueKey),
        R"({"m_data":[{"eventName":"LEVEL_UP","m_eventDataKeys":["count","missing","flag","ratio","name"],)"
        R"("m_eventDataValues":["5","__ANALYTICS_MODULE_NULL_VALUE","True","0.5","knight"],)"
        R"("m_userDataKeys":["app"],"m_userDataValues":["Knapsack Knight"],"endPoint":3},)"
        R"({"eventName":"NO_DATA","m_eventDataKeys":[],"m_eventDataValues":[],"m_userDataKeys":[],)"
        R"("m_userDataValues":[],"endPoint":2}]})");

    auto loaded = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(loaded.Count(), 2u);
    const TrackEventCacheData& first = loaded.Dequeue();
    EXPECT_EQ(first.endPoint, ETrackingEndpoint::ADJUST);
    const ObjectMap back = first.GetEventData();
    EXPECT_EQ(*back.Find("count"), Value(std::string("5")));
    // The marker turns back into a null value, whereas the count and the flag stay strings after
    // loading.
    EXPECT_EQ(*back.Find("missing"), Value());
    EXPECT_EQ(*back.Find("flag"), Value(std::string("True")));
    EXPECT_EQ(*first.GetUserData().Find("app"), Value(std::string("Knapsack Knight")));
    EXPECT_EQ(loaded.Dequeue().eventName, "NO_DATA");
}

TEST_F(PendingQueueTest, EarlierMemberNamesAreReadAndUnknownOnesIgnored)
{
    Engine::PlayerPrefs::SetString(
        QueueKey, R"({"m_data":[{"eventName":"OLD","eventDataKeys":["k"],"eventDataValues":["v"],)"
                  R"("userDataKeys":["u"],"userDataValues":["w"],"endPoint":0,"extra":1}],"version":2})");
    auto queue = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(queue.Count(), 1u);
    const auto& record = queue.Dequeue();
    EXPECT_EQ(record.m_eventDataKeys, std::vector<std::string>{"k"});
    EXPECT_EQ(record.m_userDataValues, std::vector<std::string>{"w"});
}

TEST_F(PendingQueueTest, CorruptedStoredQueueIsReplacedByAnEmptyOne)
{
    // In turn: cut-off JSON, a bare number, an object in place of the list, a number as the event
    // name, and a string in place of a key list.
    for (const char* stored : {"{\"m_data\":[", "42", R"({"m_data":{}})", R"({"m_data":[{"eventName":7}]})",
                               R"({"m_data":[{"m_eventDataKeys":"k"}]})"})
    {
        SCOPED_TRACE(stored);
        // Cleared for each case, because the check below expects exactly one error.
        log().Clear();
        Engine::PlayerPrefs::SetString(QueueKey, stored);
        EXPECT_EQ(TrackEventCacheDataQueue::Load().Count(), 0u);
        EXPECT_EQ(log().Texts(Engine::LogLevel::Error),
                  std::vector<std::string>{std::string(AnalyticsDebug::Prefix) +
                                           "Saved data is corrupted, creating new Queue"});
    }
}

TEST_F(PendingQueueTest, SpentRecordsAreReusedInOrder)
{
    TrackEventCacheDataQueue queue;
    queue.Enqueue("A", nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    queue.Enqueue("B", nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    // Keeps the address of the spent record to show that the next Enqueue writes into it. Code
    // that needs a dequeued record for longer must copy it before enqueuing again.
    const TrackEventCacheData* spent = &queue.Dequeue();
    EXPECT_EQ(spent->eventName, "A");
    queue.Enqueue("C", nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    EXPECT_EQ(spent->eventName, "C");  // the same record, refilled
    // "C" sits in the storage that held "A", yet "B" still comes out first: order follows the
    // calls, not the slots.
    EXPECT_EQ(queue.Dequeue().eventName, "B");
    EXPECT_EQ(queue.Dequeue().eventName, "C");
    // Dequeue on an empty queue throws, so callers check Count first.
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}
}  // namespace
}  // namespace AnalyticsTests

/*
 * Follows events through the whole module: raised by a tracker, kept in a stored queue while
 * install parameters are awaited, then handed to their endpoint one per frame. The wait ends
 * through an attribution, the timeout, parameters stored earlier or a disabled service, and the
 * tests cover each way. Others deal with pause and quit, refused calls, a failed start, user data
 * and deep links. Settings, stored preferences and the identifier source must be in place before
 * Initialize, because startup reads them. Outcomes are taken from the log, the stored queue and
 * the attribution client.
 */
#include "AnalyticsTest.h"

#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"
#include "AnalyticsModule/Trackers/AScriptableTrackerOf.h"
#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace AnalyticsTests
{
namespace
{
namespace Sdk = Engine::Vendor::Attribution;
constexpr const char* QueueKey = TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY;

class AnalyticsModuleTest : public AnalyticsTest
{
protected:
    /// Starts the module as the game does; the task is kept to see when it completes.
    void Start()
    {
        // The module can be initialized while this task is still open, as it completes only when
        // the wait for install parameters is over.
        initialization = AnalyticsModule::Initialize();
        RunFrames(1);
    }

    std::size_t StoredQueueLength()
    {
        // Needs a queue in storage, since parse throws on text that is not JSON.
        const auto json = nlohmann::json::parse(Stored(QueueKey));
        return json["m_data"].size();
    }

    /// Marks the install parameters as received in an earlier run.
    void StoreReceivedParameters()
    {
        // Call it before Initialize, which then finds the flag and completes without waiting for
        // an attribution.
        Engine::PlayerPrefs::SetString(
            InstallParameters::PLAYER_PREFS_KEY,
            R"({"playerPrefsKey":"Analytics_InstallParameters","m_haveBeenReceived":true})");
    }

    Tasks::Task<void> initialization;
};

TEST_F(AnalyticsModuleTest, FirstRunHoldsSessionEventsUntilTheWaitTimesOut)
{
    Start();
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    // These are LAUNCH_FIRST_TIME and LAUNCH_SESSION_STARTED, raised during startup. The stored
    // queue has the same length, so events are written to the preferences while they wait and not
    // only at quit.
    EXPECT_EQ(AnalyticsModule::instance()->pendingEventCount(), 2u);
    EXPECT_EQ(StoredQueueLength(), 2u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info,
                               "Pending events? 0\nhave install parameters been received? False"));

    RunSeconds(9.5f);
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_FALSE(initialization.IsCompleted());

    // Raised while still waiting, so it queues behind the session events.
    probe().Raise("BEFORE_TIMEOUT");
    // The limit of 60 frames turns a timeout that never comes into a failed check instead of an
    // endless loop.
    int frames = 0;
    while (!initialization.IsCompleted() && frames++ < 60) RunFrames(1);
    // The wait ends 10 s after the attribution service started, and the first event leaves in that frame.
    EXPECT_NEAR(Engine::Time::time(), 10.0f + frameDelta(), 2 * frameDelta());
    EXPECT_EQ(SentEvents(), std::vector<std::string>{"AMPLITUDE:LAUNCH_FIRST_TIME"});
    // Three events were waiting, the two session events and BEFORE_TIMEOUT, and one has left.
    EXPECT_EQ(StoredQueueLength(), 2u);

    // Sendable now, but it still waits behind the queue.
    probe().Raise("AFTER_TIMEOUT");
    RunFrames(1);
    // One event joined and one left: 2 + 1 - 1 = 2. Had AFTER_TIMEOUT gone out directly, the
    // length would be 1 and the order below would be broken.
    EXPECT_EQ(StoredQueueLength(), 2u);
    // Two events remain and one leaves per frame, so three frames are enough with one to spare.
    RunFrames(3);
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{"AMPLITUDE:LAUNCH_FIRST_TIME", "AMPLITUDE:LAUNCH_SESSION_STARTED",
                                        "AMPLITUDE:BEFORE_TIMEOUT", "AMPLITUDE:AFTER_TIMEOUT"}));
    EXPECT_EQ(StoredQueueLength(), 0u);
    // An emptied queue is stored as an empty list; the key is not removed.
    EXPECT_EQ(Stored(QueueKey), R"({"m_data":[]})");

    // With the queue empty, events go out at once.
    probe().Raise("LIVE");
    // No frame runs after Raise, so the event must have been sent within the call itself.
    EXPECT_EQ(SentEvents().back(), "AMPLITUDE:LIVE");
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Info,
                       "TrackEvent [AMPLITUDE]: LIVE :: Install Parameters: Have been received? False :: "
                       "Can be sent? True"));
}

TEST_F(AnalyticsModuleTest, AttributionReleasesTheQueueWithItsOwnEvents)
{
    Start();
    Sdk::AttributionRecord attribution;
    attribution.adid = "adid-7";
    attribution.network = "Facebook Installs";
    attribution.costAmount = 1.5;
    // Arrives after 2 s, long before the 10 s wait would end, so completion by 2.2 s is due to the
    // attribution and not to the timeout.
    Sdk::AttributionSdk::DeliverAttribution(attribution, 2.0f);
    RunSeconds(2.2f);

    EXPECT_TRUE(initialization.IsCompleted());
    EXPECT_TRUE(AnalyticsModule::instance()->installParameters()->haveBeenReceived());
    RunFrames(4);
    // The received event is raised once for each of two endpoints and takes its place behind the
    // session events. Only the ADJUST one reaches the attribution client, which is why a single
    // tracked event is expected there.
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{"AMPLITUDE:LAUNCH_FIRST_TIME", "AMPLITUDE:LAUNCH_SESSION_STARTED",
                                        "AMPLITUDE:INSTALL_PARAMETERS_RECEIVED",
                                        "ADJUST:INSTALL_PARAMETERS_RECEIVED"}));
    ASSERT_EQ(Sdk::AttributionSdk::trackedEvents().size(), 1u);
    EXPECT_EQ(Sdk::AttributionSdk::trackedEvents()[0].eventToken(), "INSTALL_PARAMETERS_RECEIVED");

    // The attribution is now part of everyone's user data.
    EXPECT_EQ(*AnalyticsModule::GetUserData("adjust_adid_init"), Value(std::string("adid-7")));
    // The network name is translated on the way: "Facebook Installs" is stored as the media source
    // "Facebook Ads".
    EXPECT_EQ(*AnalyticsModule::GetUserData("media_source"), Value(std::string("Facebook Ads")));
    // The identifier comes from the source that the fixture's SetUp installs.
    EXPECT_EQ(*AnalyticsModule::GetUserData("idfa_gaid"), Value(std::string("ad-id-1")));
    EXPECT_EQ(*AnalyticsModule::GetUserData("install_parameters_updated"), Value(std::string("2025-01-01")));
    // An unknown key gives a null pointer and a log line, so the result may be dereferenced only
    // for keys known to be there.
    EXPECT_EQ(AnalyticsModule::GetUserData("no_such_key"), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Not found value for key: no_such_key"));
}

TEST_F(AnalyticsModuleTest, StoredQueueIsSentAfterTheNextLaunchOnePerFrame)
{
    StoreReceivedParameters();
    // Keys and values are two lists matched by position, here "n" with "5"; an event may leave
    // both out, as TWO does. Endpoint 0 comes out as AMPLITUDE and 3 as ADJUST in the list of sent
    // events.
    Engine::PlayerPrefs::SetString(
        QueueKey, R"({"m_data":[)"
                  R"({"eventName":"ONE","m_eventDataKeys":["n"],"m_eventDataValues":["5"],"endPoint":0},)"
                  R"({"eventName":"TWO","endPoint":3},)"
                  R"({"eventName":"THREE","endPoint":0}]})");
    // Called directly instead of through Start(), which would run a frame and shift the frame
    // count below.
    initialization = AnalyticsModule::Initialize();
    EXPECT_TRUE(initialization.IsCompleted());
    // The new session's events queue behind the stored ones.
    EXPECT_EQ(StoredQueueLength(), 5u);

    // Three stored events and two new ones make five, gone after five frames. The sixth frame
    // shows that an empty queue stays at 0.
    std::vector<std::size_t> lengths;
    for (int frame = 0; frame < 6; ++frame)
    {
        RunFrames(1);
        lengths.push_back(StoredQueueLength());
    }
    // The first frame only starts the module's component; then one event per frame.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{"AMPLITUDE:ONE", "ADJUST:TWO", "AMPLITUDE:THREE",
                                        "AMPLITUDE:LAUNCH_FIRST_TIME", "AMPLITUDE:LAUNCH_SESSION_STARTED"}));
    // The number is taken after ONE has left the queue: 5 - 1 = 4.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Track Pending Event: ONE :: Remaining: 4"));
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Info, "InternalTrackEvent [AMPLITUDE]: ONE\nEventData:\nn: 5\n"));
}

TEST_F(AnalyticsModuleTest, CorruptedStoredQueueIsReplacedAndTheRunGoesOn)
{
    // The inner object is never closed, so the text cannot be parsed as JSON.
    Engine::PlayerPrefs::SetString(QueueKey, "{\"m_data\":[{]");
    Start();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Saved data is corrupted, creating new Queue"));
    // Only this run's two session events are in the new queue; nothing of the damaged one is
    // carried over.
    EXPECT_EQ(StoredQueueLength(), 2u);
}

// Received parameters carrying conversion data that names a key twice, as an earlier run stored them: the
// session starts and the events go out, every launch.
TEST_F(AnalyticsModuleTest, StoredConversionDataWithARepeatedKeyStillStartsTheModule)
{
    // Keys and values pair up by position, so media_source is given as "first" and then as
    // "second". The received flag is set, so nothing holds the events back.
    Engine::PlayerPrefs::SetString(
        InstallParameters::PLAYER_PREFS_KEY,
        R"({"playerPrefsKey":"Analytics_InstallParameters","m_appsFlyerConversionData":)"
        R"({"m_keys":["media_source","media_source"],"m_values":["first","second"],"exists":true},)"
        R"("m_haveBeenReceived":true})");
    Start();
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    // A repeated key may cost a warning but no exception, as an exception here would come back on
    // every launch with the same stored text.
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 0u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "repeats the key 'media_source'"));
    RunFrames(3);
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{"AMPLITUDE:LAUNCH_FIRST_TIME", "AMPLITUDE:LAUNCH_SESSION_STARTED"}));
    // The later of the two values wins.
    EXPECT_EQ(*AnalyticsModule::GetUserData("media_source"), Value(std::string("second")));
}

TEST_F(AnalyticsModuleTest, WithoutTheAttributionServiceEventsGoOutAtOnce)
{
    // Takes effect because the fixture's loader copies the settings only when the module asks for
    // them.
    settings->enableAdjustAndroid = false;
    initialization = AnalyticsModule::Initialize();
    // With no attribution to wait for, startup finishes inside the call: the task is complete and
    // both session events are out before any frame runs.
    EXPECT_TRUE(initialization.IsCompleted());
    EXPECT_EQ(AnalyticsModule::instance()->pendingEventCount(), 0u);
    EXPECT_EQ(SentEvents(),
              (std::vector<std::string>{"AMPLITUDE:LAUNCH_FIRST_TIME", "AMPLITUDE:LAUNCH_SESSION_STARTED"}));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Skipping Adjust Initialization"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Skipping Firebase Initialization"));
    EXPECT_FALSE(Sdk::AttributionSdk::isStarted());

    // The endpoint is switched off, so the event ends in a warning instead of an error.
    probe().Raise("TO_FIREBASE", nullptr, ETrackingEndpoint::FIREBASE);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning,
                       "Trying to log events to Firebase, but Firebase is disabled! :: Event: TO_FIREBASE"));
    // The value 1 has no endpoint name, so the log line carries the bare number.
    probe().Raise("UNKNOWN_ENDPOINT", nullptr, static_cast<ETrackingEndpoint>(1));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "InternalTrackEvent [1]: UNKNOWN_ENDPOINT"));
}

TEST_F(AnalyticsModuleTest, PauseAndResumeDriveTheSessionOnce)
{
    settings->enableAdjustAndroid = false;
    Start();
    // Starts after the launch, so the session events raised at startup are not in the recorded
    // list.
    RecordRaisedEvents();
    Engine::Application::pauseChanged.Invoke(true);
    const std::size_t linesAfterThePause = log().Count(Engine::LogLevel::Info);
    const std::string storedAfterThePause = Stored(AnalyticsModuleTracker::PlayerPrefsKey);
    // Moves the clock so that a pause time written by the second notification would differ from
    // the stored one. With the clock standing still, the comparison below could not notice it.
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::seconds(5));
    Engine::Application::pauseChanged.Invoke(true);
    // The repeated pause changes nothing: no line, no new pause time.
    EXPECT_EQ(log().Count(Engine::LogLevel::Info), linesAfterThePause);
    EXPECT_EQ(Stored(AnalyticsModuleTracker::PlayerPrefsKey), storedAfterThePause);
    std::size_t pauses = 0;
    // Compares the whole line, prefix included, and adds 1 for each match.
    for (const auto& text : log().Texts(Engine::LogLevel::Info))
        pauses += text == std::string(AnalyticsDebug::Prefix) +
                              "OnApplicationPause(True): isControlledInterruption = False";
    EXPECT_EQ(pauses, 1u);

    // A long pause ends the session on resume and opens a new one.
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::minutes(6));
    // The pause counts from the first notification, so it has lasted about 6 min 5 s.
    Engine::Application::pauseChanged.Invoke(false);
    EXPECT_EQ(RaisedNames(),
              (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));

    // A tracker's own interruption leaves the session alone.
    raised.clear();
    probe().interruptionToken().isActive = true;
    Engine::Application::pauseChanged.Invoke(true);
    // Much longer than the pause that has just ended a session, so it is the active token and not
    // the length that keeps this one open.
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow() + std::chrono::minutes(30));
    Engine::Application::pauseChanged.Invoke(false);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log().Contains("OnApplicationPause(False): isControlledInterruption = True"));
}

TEST_F(AnalyticsModuleTest, EventsAfterTheQuitTimeSessionEndAreHeldAndNeverSent)
{
    settings->enableAdjustAndroid = false;
    Start();
    Engine::Application::quitting.Invoke();
    // The queue is empty at this point, so the closing event leaves during the quit call, with no
    // further frame needed.
    EXPECT_EQ(SentEvents().back(), "AMPLITUDE:LAUNCH_SESSION_COMPLETED");
    const auto sent = SentEvents().size();
    probe().Raise("AFTER_QUIT");
    // Queued events leave one per frame, so three frames would have let AFTER_QUIT out if it had
    // been in the queue.
    RunFrames(3);
    EXPECT_EQ(SentEvents().size(), sent);
    // The held event is kept apart from the queue and is not counted as pending.
    EXPECT_EQ(AnalyticsModule::instance()->pendingEventCount(), 0u);

    // Had the run gone on, the next session would have sent it right after its own start.
    Engine::Application::pauseChanged.Invoke(true);
    // No time passes between pause and resume. The new session opens because quitting had already
    // completed the old one, not because the pause was long.
    Engine::Application::pauseChanged.Invoke(false);
    const auto all = SentEvents();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"AMPLITUDE:LAUNCH_SESSION_STARTED", "AMPLITUDE:AFTER_QUIT"}));
}

TEST_F(AnalyticsModuleTest, RefusedAndRepeatedCallsAreLogged)
{
    // Raised before any Initialize: the event is refused with an error that names the tracker, and
    // nothing is thrown.
    probe().Raise("TOO_EARLY");
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error,
                       "Initialize the Analytics Module before tracking any event. Caused by: ProbeTracker"));
    // Before initialization the caller gets an empty map, so reading it needs no check for a
    // missing module.
    EXPECT_TRUE(AnalyticsModule::GetAllUserData().Empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Analytics Module needs to be initialized!"));
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, std::string(AnalyticsDebug::Prefix) +
                                                             "Analytics Module needs to be initialized!"));

    // A second call while the first still waits for the advertising identifier makes no second module.
    Tasks::TaskCompletionSource<std::string> identifier;
    // The lambda is a coroutine, and its captures live in the closure and not in the coroutine
    // frame, so the closure has to exist until the identifier arrives. The copy it holds must
    // share its task with the local identifier, or SetResult below would not reach it.
    AnalyticsModule::SetAdvertisingIdentifierSource([identifier]() -> Tasks::Task<std::string>
                                                    { co_return co_await identifier.GetTask(); });
    Start();
    // The refused call returns a finished task although the first start is still waiting. A
    // completed task therefore does not prove that the module is ready; isInitialized does.
    auto again = AnalyticsModule::Initialize();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Analytics Module is already being initialized!"));
    identifier.SetResult("ad-id-2");
    // No frame runs after SetResult, so the suspended startup resumes and finishes within that
    // call.
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    auto late = AnalyticsModule::Initialize();
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Analytics Module was already initialized!"));
    // The value from the first call's source, so neither refused call disturbed the start.
    EXPECT_EQ(*AnalyticsModule::GetUserData("idfa_gaid"), Value(std::string("ad-id-2")));

    probe().RaiseRevenue("gem_pack", 2, 4.99f);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Info, "TrackRevenue [gem_pack]:\nQuantity: 2\nPrice in USD: 4.99"));
    probe().RaiseAdRevenue(0.1, ETrackingEndpoint::AMPLITUDE);
    probe().RaiseAdRevenue(0.1, ETrackingEndpoint::FIREBASE);
    probe().RaiseAdRevenue(0.1, ETrackingEndpoint::ADJUST);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Amplitude ad revenue tracking is not supported."));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Firebase ad revenue tracking is not supported."));
    // Of the three reports only the ADJUST one reaches the client; the other two endpoints answer
    // with an error.
    EXPECT_EQ(Sdk::AttributionSdk::trackedAdRevenues().size(), 1u);
}

TEST_F(AnalyticsModuleTest, SettingsWithoutTheBuiltInTrackerFailTheInitializationQuietly)
{
    // Replaces the loader set by the fixture, leaving AnalyticsModuleTracker out of the list.
    AnalyticsModuleSettings::SetLoader(
        []
        {
            auto only = std::make_shared<AnalyticsModuleSettings>();
            only->trackers = {TrackerRegistry::Get("ProbeTracker")};
            return only;
        });
    initialization = AnalyticsModule::Initialize();
    EXPECT_TRUE(initialization.IsCompleted());
    // The failure does not travel through the task, which ends unfaulted. It shows only in
    // isInitialized and in the one exception line.
    EXPECT_FALSE(initialization.IsFaulted());
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception), 1u);
    // Runs on for two frames, because a start that failed halfway must not break later updates.
    RunFrames(2);
}

/// A game-side record and tracker of the kind other modules add.
class LevelUserData : public AUserData
{
public:
    std::int32_t bestLevel = 0;
    // IsValid rejects 0, the member's default, so a new record has to start at 1.
    void InitializeUserData() override { bestLevel = 1; }
    bool IsValid() override { return bestLevel > 0; }
    void Populate(ObjectMap& map) override { map.Add("best_level", bestLevel); }

protected:
    void WriteMembers(nlohmann::ordered_json& json) const override { json["bestLevel"] = bestLevel; }
    void ReadMembers(const nlohmann::ordered_json& json) override
    {
        // Must use the name that WriteMembers writes, or a stored level would not be found again.
        JsonFields::ReadInt32(json, {"bestLevel"}, bestLevel);
    }
};

class LevelTracker : public AScriptableTrackerOf<LevelUserData>
{
public:
    std::string playerPrefsKey() const override { return "Level_UserData"; }
    // Places this tracker's data after the built-in tracker's, although the settings in the test
    // list it first.
    std::int32_t executionOrder() const override { return 10; }
    void Initialize() override { initialized = true; }
    // Uses the caller's own key on purpose: the event is raised with "source" as "game" and leaves
    // with "level", so the tracker's value replaces the caller's.
    void PopulateExtraEventData(const std::string&, ObjectMap& data) override { data.Set("source", "level"); }
    bool initialized = false;
};

TEST_F(AnalyticsModuleTest, TrackersWithTheirOwnRecordsEnrichEveryEvent)
{
    // Stored before the start, so that the record loads 7. A new record would report 1, which
    // tells the two cases apart.
    Engine::PlayerPrefs::SetString("Level_UserData", R"({"playerPrefsKey":"Level_UserData","bestLevel":7})");
    TrackerRegistry::Register("LevelTracker", [] { return std::make_shared<LevelTracker>(); });
    AnalyticsModuleSettings::SetLoader(
        []
        {
            auto own = std::make_shared<AnalyticsModuleSettings>();
            // Set on the new object, as this loader does not read the fixture's settings.
            own->enableAdjustAndroid = false;
            own->trackers = {TrackerRegistry::Get("LevelTracker"), TrackerRegistry::Get("ProbeTracker"),
                             TrackerRegistry::Get("AnalyticsModuleTracker")};
            return own;
        });
    Start();
    auto& level = static_cast<LevelTracker&>(*TrackerRegistry::Get("LevelTracker"));
    EXPECT_TRUE(level.initialized);

    ObjectMap data;
    data.Add("source", "game");
    probe().Raise("WITH_DATA", &data);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info,
                               "InternalTrackEvent [AMPLITUDE]: WITH_DATA\nEventData:\nsource: level\n"));

    // The built-in tracker runs first whatever the listed order; the install parameters add nothing yet.
    const ObjectMap& all = AnalyticsModule::GetAllUserData();
    EXPECT_EQ(all.begin()->key, "app");
    EXPECT_EQ(*all.Find("best_level"), Value(std::int32_t{7}));
    // The last entry belongs to LevelTracker, listed first but with execution order 10.
    EXPECT_EQ((all.end() - 1)->key, "best_level");
}

TEST_F(AnalyticsModuleTest, DeferredDeepLinksReachTheGame)
{
    std::vector<std::string> links;
    // Assigned before the start, so the handler is in place when the link arrives after 0.5 s.
    AnalyticsModule::DeferredDeeplinkReceived = [&](const std::string& url) { links.push_back(url); };
    Start();
    Sdk::AttributionSdk::DeliverDeferredDeeplink("knight://level/3", 0.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(links, std::vector<std::string>{"knight://level/3"});
}
}  // namespace
}  // namespace AnalyticsTests

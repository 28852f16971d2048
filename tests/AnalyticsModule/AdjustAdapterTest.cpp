/*
 * Checks AdjustAdapterEnabled against the attribution client: which events reach it and in what
 * form, how settings become its start options, and how an attribution or a timeout settles the
 * install parameters. Tests put settings and stored preferences in place, build an adapter through
 * MakeAdapter, and move time on with RunFrames or RunSeconds. Results come from the client's
 * recorded calls, the stored preferences, the log and relayed, which the adapter's callback fills.
 */
#include "AnalyticsTest.h"

#include "AnalyticsModule/Adapters/AdjustAdapterEnabled.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"

namespace AnalyticsTests
{
namespace
{
namespace Sdk = Engine::Vendor::Attribution;

class AdjustAdapterTest : public AnalyticsTest
{
protected:
    std::unique_ptr<AdjustAdapterEnabled> MakeAdapter()
    {
        // The callback captures the fixture, so the adapter must not deliver after the test object
        // is gone. An attribution without an adid is noted as "(none)" instead of being lost.
        return std::make_unique<AdjustAdapterEnabled>(
            settings, tracker(),
            [this](const IAttributionData& attribution)
            { relayed.push_back(attribution.Adid().value_or("(none)")); });
    }

    std::shared_ptr<AnalyticsModuleTracker> tracker()
    {
        // The cast is unchecked and relies on the registry holding an AnalyticsModuleTracker under
        // this name.
        return std::static_pointer_cast<AnalyticsModuleTracker>(
            TrackerRegistry::Get("AnalyticsModuleTracker"));
    }

    std::vector<std::string> SentTokens()
    {
        std::vector<std::string> tokens;
        for (const auto& event : Sdk::AttributionSdk::trackedEvents()) tokens.push_back(event.eventToken());
        return tokens;
    }

    static Sdk::AttributionRecord Attribution(const char* adid)
    {
        Sdk::AttributionRecord record;
        record.adid = adid;
        record.network = "Organic";
        return record;
    }

    // Given to Initialize; tests then ask it whether events may be sent and whether parameters
    // really arrived.
    std::shared_ptr<InstallParameters> parameters = std::make_shared<InstallParameters>();
    // Adids in the order they were relayed; a dropped attribution leaves no entry.
    std::vector<std::string> relayed;
};

TEST_F(AdjustAdapterTest, ProgressionEventsGoOutOncePerInstallAndOnlyInTheFirstDays)
{
    struct Case
    {
        int daysAfterInstall;
        std::vector<std::string> sent;
    };
    // Day 3 is the last on which progression events go out. Of the five calls, the repeated
    // D3PROGRESSION_TOP_5 is dropped and the repeated LEVEL_DONE kept, which leaves four tokens;
    // on day 4 only the two LEVEL_DONE remain.
    const Case cases[] = {
        {0, {"D3PROGRESSION_TOP_5", "3020", "LEVEL_DONE", "LEVEL_DONE"}},
        {3, {"D3PROGRESSION_TOP_5", "3020", "LEVEL_DONE", "LEVEL_DONE"}},
        {4, {"LEVEL_DONE", "LEVEL_DONE"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.daysAfterInstall);
        // Forgets the progression events stored by the previous case, which would otherwise hold
        // them back here.
        Engine::PlayerPrefs::DeleteAll();
        // Only what this case sends counts: the client keeps the earlier cases' events.
        const auto earlier = static_cast<std::ptrdiff_t>(SentTokens().size());
        // Reads the client's list anew on each call, so it can be compared again after the second
        // adapter has run.
        auto sentInCase = [&]
        {
            const std::vector<std::string> all = SentTokens();
            return std::vector<std::string>(all.begin() + earlier, all.end());
        };
        // Relies on the registry returning the same tracker here and in MakeAdapter, so that the
        // adapter sees this day count.
        tracker()->record().daysAfterInstall = c.daysAfterInstall;
        auto adapter = MakeAdapter();
        const ObjectMap none;
        for (const char* name :
             {"D3PROGRESSION_TOP_5", "D3PROGRESSION_TOP_5", "3020", "LEVEL_DONE", "LEVEL_DONE"})
            adapter->TrackEvent(name, none);
        EXPECT_EQ(sentInCase(), c.sent);
        // Past day 3 no progression event was sent, so there is nothing for a next run to
        // remember.
        if (c.daysAfterInstall > 3) continue;

        EXPECT_EQ(Stored(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY),
                  R"({"list":["D3PROGRESSION_TOP_5","3020"]})");
        // The next run remembers them.
        auto nextRun = MakeAdapter();
        nextRun->TrackEvent("D3PROGRESSION_TOP_5", none);
        // The second adapter found the event in the stored list, so the count stays at four.
        EXPECT_EQ(sentInCase().size(), c.sent.size());
    }
}

TEST_F(AdjustAdapterTest, CallbackParametersAreTextAndAbsentValuesNull)
{
    auto adapter = MakeAdapter();
    ObjectMap parameters;
    parameters.Add("level", std::int32_t{1});
    parameters.Add("missing", Value());
    parameters.Add("won", false);
    parameters.Add("score", 12.75);
    adapter->TrackEvent("LEVEL_DONE", parameters);
    ASSERT_EQ(Sdk::AttributionSdk::trackedEvents().size(), 1u);
    using Pair = std::pair<std::string, std::string>;
    // Pairs keep the order of insertion. An empty value is sent as the text "null" rather than
    // left out, and a bool is written with a capital letter.
    EXPECT_EQ(Sdk::AttributionSdk::trackedEvents()[0].callbackParameters(),
              (std::vector<Pair>{{"level", "1"}, {"missing", "null"}, {"won", "False"}, {"score", "12.75"}}));
}

TEST_F(AdjustAdapterTest, UnreadableProgressionListIsLoggedAndStartsEmpty)
{
    // Has to be stored before the adapter is made: the list is checked right after construction,
    // without Initialize.
    Engine::PlayerPrefs::SetString(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY, "[broken");
    auto adapter = MakeAdapter();
    EXPECT_TRUE(adapter->progressionEventsTracked().empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "PROGRESSION_EVENTS_TRACKED_KEY is unreadable"));
}

TEST_F(AdjustAdapterTest, StartsTheClientWithTheSettingsMapped)
{
    settings->adjustEnvironment = AnalyticsModuleSettings::EnvironmentType::Production;
    settings->adjustLogLevel = AnalyticsModuleSettings::LogLevel::Warn;
    auto adapter = MakeAdapter();
    adapter->Initialize(parameters);
    ASSERT_TRUE(Sdk::AttributionSdk::lastStart());
    const auto& start = *Sdk::AttributionSdk::lastStart();
    EXPECT_EQ(start.environment, Sdk::Environment::Production);
    EXPECT_EQ(start.logLevel, Sdk::LogLevel::Warn);
    EXPECT_TRUE(start.allowSuppressLogLevel);
    EXPECT_TRUE(start.sendInBackground);
    EXPECT_TRUE(start.eventBuffering);
    EXPECT_TRUE(start.needsCost);
    EXPECT_EQ(start.urlStrategy, "india");
    EXPECT_FALSE(start.appTokenSet);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Initialize Adjust"));
}

TEST_F(AdjustAdapterTest, EnumerationsOutsideTheirRangeStopTheInitialization)
{
    settings->adjustEnvironment = static_cast<AnalyticsModuleSettings::EnvironmentType>(2);
    EXPECT_THROW(MakeAdapter()->Initialize(parameters), std::out_of_range);
    // Puts the first bad value right, so that the second throw can only come from the log level.
    settings->adjustEnvironment = AnalyticsModuleSettings::EnvironmentType::Development;
    settings->adjustLogLevel = static_cast<AnalyticsModuleSettings::LogLevel>(7);
    EXPECT_THROW(MakeAdapter()->Initialize(parameters), std::out_of_range);
}

TEST_F(AdjustAdapterTest, WaitTimesOutAfterItsWholeSeconds)
{
    // The fraction is cut off, so 2.9 waits 2 s: still closed at 1.95 s, open at 2.05 s. Rounding
    // up to 3 would fail the second check.
    settings->maxWaitForInstallParameters = 2.9f;
    auto adapter = MakeAdapter();
    adapter->Initialize(parameters);
    RunSeconds(1.95f);
    EXPECT_FALSE(parameters->canBeSent());
    RunSeconds(0.1f);
    EXPECT_TRUE(parameters->canBeSent());
    // A timeout permits sending but does not count as having received anything.
    EXPECT_FALSE(parameters->haveBeenReceived());
}

TEST_F(AdjustAdapterTest, AttributionArrivingWhileAnotherIsRelayedIsDropped)
{
    auto adapter = MakeAdapter();
    adapter->Initialize(parameters);
    Sdk::AttributionSdk::DeliverAttribution(Attribution("first"));
    // No frame runs between the two deliveries, so the first is still on its way when this one
    // arrives.
    Sdk::AttributionSdk::DeliverAttribution(Attribution("second"));
    RunFrames(3);
    EXPECT_EQ(relayed, std::vector<std::string>{"first"});
    // The client delivered both, so it is the adapter that drops the second.
    EXPECT_EQ(Sdk::AttributionSdk::deliveredAttributions().size(), 2u);

    // Once handed over, the next one goes through.
    Sdk::AttributionSdk::DeliverAttribution(Attribution("third"), 0.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(relayed, (std::vector<std::string>{"first", "third"}));
}

TEST_F(AdjustAdapterTest, SimulatedDelayHoldsTheAttributionAndTheTimeout)
{
    settings->maxWaitForInstallParameters = 1.0f;
    settings->simulateDelayForInstallParameters = 3.0f;
    auto adapter = MakeAdapter();
    adapter->Initialize(parameters);
    // Arrives at 0.2 s and is held for 3 s, so it is relayed at about 3.2 s: not yet at 2 s, but
    // done by 3.5 s. The 1 s timeout falls in between and must not release the parameters.
    Sdk::AttributionSdk::DeliverAttribution(Attribution("late"), 0.2f);
    RunSeconds(2.0f);
    // Being relayed: the timeout leaves the parameters waiting.
    EXPECT_FALSE(parameters->canBeSent());
    EXPECT_TRUE(relayed.empty());
    RunSeconds(1.5f);
    EXPECT_EQ(relayed, std::vector<std::string>{"late"});
}

TEST_F(AdjustAdapterTest, AdRevenueIsReportedInDollarsForTheMediationSource)
{
    auto adapter = MakeAdapter();
    // A missing revenue is reported as 0.0 instead of being skipped, hence two reports below.
    adapter->AdRevenueTracked(std::nullopt, "net", "unit", "place");
    adapter->AdRevenueTracked(0.02, "net", "unit", "place");
    const auto& reports = Sdk::AttributionSdk::trackedAdRevenues();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].source(), "ironsource_sdk");
    EXPECT_EQ(reports[0].revenue(), 0.0);
    EXPECT_EQ(reports[1].revenue(), 0.02);
    EXPECT_EQ(reports[1].currency(), "USD");
    EXPECT_EQ(reports[1].adRevenuePlacement(), "place");
}
}  // namespace
}  // namespace AnalyticsTests

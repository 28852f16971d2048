/*
 * Exercises the attribution client through its static calls and checks the traces it leaves:
 * records and links handed to the delegates, lines in the journal file, and errors thrown for bad
 * input. A delivery reaches the delegates while frames run, so a test starts the client, delivers,
 * lets time pass and then reads the fixture's vectors. The journal and the delivery files share
 * the test's data directory.
 */
#include "AnalyticsTest.h"

#include "engine/DataError.h"
#include "engine/GameObject.h"

#include <filesystem>
#include <fstream>

namespace AnalyticsTests
{
namespace
{
namespace Sdk = Engine::Vendor::Attribution;

class AttributionSdkTest : public AnalyticsTest
{
protected:
    // Adds the component before calling Start. Both delegates capture the fixture and append to
    // its vectors, so the fixture must outlive the deliveries.
    void StartClient(bool needsCost)
    {
        Engine::GameObject::Create("Adjust")->AddComponent<Sdk::AttributionSdk>();
        Sdk::AttributionConfig config("secret-app-token", Sdk::Environment::Sandbox, true);
        config.SetNeedsCost(needsCost);
        config.SetAttributionChangedDelegate([this](const Sdk::AttributionRecord& record)
                                             { received.push_back(record); });
        config.SetDeferredDeeplinkDelegate([this](const std::string& url) { links.push_back(url); });
        Sdk::AttributionSdk::Start(config);
    }

    std::filesystem::path WriteFile(const std::string& text)
    {
        const auto path = dataDirectory() / "attribution.json";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is handed out. A second call overwrites the same file.
        std::ofstream(path) << text;
        return path;
    }

    // Parses one JSON value per line. A malformed line throws and fails the test; a missing file
    // gives an empty list.
    std::vector<nlohmann::json> Journal()
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(dataDirectory() / Sdk::AttributionSdk::JournalFileName);
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::vector<Sdk::AttributionRecord> received;
    std::vector<std::string> links;
};

TEST_F(AttributionSdkTest, DeliversAFileAttributionAfterItsDelayInEngineTime)
{
    StartClient(true);
    Sdk::AttributionSdk::DeliverFromFile(WriteFile(
        R"({"attribution":{"network":"Snapchat Installs","adid":"x1","costAmount":0.4,"costCurrency":"USD"},)"
        R"("delaySeconds":1.5,"deferredDeeplink":"knight://shop"})"));
    RunSeconds(1.4f);
    EXPECT_TRUE(received.empty());
    // 1.4 + 0.2 = 1.6 seconds, just past the delay of 1.5.
    RunSeconds(0.2f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].network, "Snapchat Installs");
    EXPECT_EQ(received[0].costAmount, 0.4);
    EXPECT_FALSE(received[0].campaign.has_value());
    EXPECT_EQ(links, std::vector<std::string>{"knight://shop"});
}

TEST_F(AttributionSdkTest, CostDataComesOnlyWhenAskedFor)
{
    StartClient(false);
    Sdk::AttributionRecord record;
    // The delivered record does carry cost fields, so their absence below shows that the client
    // dropped them.
    record.costAmount = 2.0;
    record.costType = "CPI";
    Sdk::AttributionSdk::DeliverAttribution(record);
    RunFrames(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].costAmount.has_value());
    EXPECT_FALSE(received[0].costType.has_value());
}

TEST_F(AttributionSdkTest, JournalRecordsEveryRequestButNeverTheAppToken)
{
    StartClient(true);
    Sdk::AttributionEvent event("LEVEL_DONE");
    event.AddCallbackParameter("level", "3");
    Sdk::AttributionSdk::TrackEvent(event);
    Sdk::AttributionAdRevenue revenue("ironsource_sdk");
    revenue.SetRevenue(0.01, "USD");
    Sdk::AttributionSdk::TrackAdRevenue(revenue);

    const auto lines = Journal();
    // Start writes a line of its own, so the event is at index 1 and the revenue at index 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["op"], "start");
    EXPECT_EQ(lines[0]["appTokenSet"], true);
    EXPECT_EQ(lines[1]["op"], "trackEvent");
    EXPECT_EQ(lines[1]["callbackParameters"], nlohmann::json::parse(R"([["level","3"]])"));
    EXPECT_EQ(lines[2]["revenue"], 0.01);
    // Searches the raw text, because the parsed checks above look at chosen members and would miss
    // a token stored under another name.
    std::ifstream file(dataDirectory() / Sdk::AttributionSdk::JournalFileName);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("secret-app-token"), std::string::npos);
}

TEST_F(AttributionSdkTest, AJournalLinkedElsewhereIsMovedAsideNotFollowed)
{
    const auto elsewhere = dataDirectory() / "elsewhere.txt";
    std::ofstream(elsewhere) << "not the journal's\n";
    const auto journal = dataDirectory() / Sdk::AttributionSdk::JournalFileName;
    // The link must be in place before StartClient, which writes the first journal line.
    std::filesystem::create_symlink(elsewhere, journal);
    StartClient(true);

    std::ifstream file(elsewhere);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not the journal's\n") << "the journal was appended through the link";
    EXPECT_FALSE(std::filesystem::is_symlink(journal));
    ASSERT_EQ(Journal().size(), 1u);
    bool aside = false;
    // Searching with rfind from position 0 is a prefix test, which leaves open what follows
    // ".damaged-". The entry itself must be a link, so a copy of the target would not count.
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory()))
        aside = aside || (entry.is_symlink() &&
                          entry.path().filename().string().rfind(
                              std::string(Sdk::AttributionSdk::JournalFileName) + ".damaged-", 0) == 0);
    EXPECT_TRUE(aside) << "the link was not kept aside";
}

TEST_F(AttributionSdkTest, UnreadableFilesNameTheProblem)
{
    struct Case
    {
        const char* text;
        // Expected DataError::Path(): the dotted route to the offending member, or empty when the
        // text is not JSON at all.
        const char* path;
    };
    const Case cases[] = {
        {"not json", ""},
        {R"({"delaySeconds":-1,"attribution":{}})", "delaySeconds"},
        {R"({"attribution":{"network":5}})", "attribution.network"},
        {R"({"delaySeconds":2})", "attribution"},
    };
    // Not a file at all: a device is refused unread, not read until memory runs out.
    try
    {
        Sdk::AttributionSdk::DeliverFromFile("/dev/zero");
        ADD_FAILURE() << "no error";
    }
    catch (const Engine::DataError& error)
    {
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        try
        {
            Sdk::AttributionSdk::DeliverFromFile(WriteFile(c.text));
            ADD_FAILURE() << "no error";
        }
        catch (const Engine::DataError& error)
        {
            EXPECT_EQ(error.Path(), c.path);
        }
    }
    EXPECT_THROW(Sdk::AttributionSdk::DeliverFromFile(dataDirectory() / "missing.json"), Engine::DataError);
    // A refused file leaves nothing queued, even where its attribution part was valid and just the
    // delay was wrong.
    EXPECT_EQ(Sdk::AttributionSdk::pendingDeliveries(), 0u);
}
}  // namespace
}  // namespace AnalyticsTests

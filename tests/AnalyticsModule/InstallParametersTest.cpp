/*
 * Checks how install parameters are gathered from an attribution, stored in the player settings
 * and written into an event's map. One update feeds an "init" snapshot, which keeps the first
 * attribution, and an "act" snapshot, which follows the latest. Populate then adds both snapshots,
 * followed by conversion entries that are either read from a stored record or simulated from the
 * attribution. Loading the parameters a second time within a test stands for the next launch.
 */
#include "AnalyticsTest.h"

#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/UserData/UserDataLoader.h"

namespace AnalyticsTests
{
namespace
{
/// An attribution with every field, or with some left out.
class FakeAttribution final : public IAttributionData
{
public:
    // Public and mutable, so a test can reset or replace single fields before passing the object
    // on; the getters below return whatever is set at that moment.
    std::optional<std::string> adid = "adid-1", network = "Instagram Installs", adgroup = "group-1",
                               campaign = "spring", creative = "banner", clickLabel = "label",
                               trackerName = "tracker name", trackerToken = "tok", costType = "CPI";
    std::optional<double> costAmount = 0.25;
    std::optional<std::string> costCurrency = "EUR";

    std::optional<std::string> Adid() const override { return adid; }
    std::optional<std::string> Network() const override { return network; }
    std::optional<std::string> Adgroup() const override { return adgroup; }
    std::optional<std::string> Campaign() const override { return campaign; }
    std::optional<std::string> Creative() const override { return creative; }
    std::optional<std::string> ClickLabel() const override { return clickLabel; }
    std::optional<std::string> TrackerName() const override { return trackerName; }
    std::optional<std::string> TrackerToken() const override { return trackerToken; }
    std::optional<std::string> CostType() const override { return costType; }
    std::optional<double> CostAmount() const override { return costAmount; }
    std::optional<std::string> CostCurrency() const override { return costCurrency; }
};

using InstallParametersTest = AnalyticsTest;

// Reads through the player settings, so a call after an update sees what that update stored. With
// nothing stored it still gives a usable object that waits for an attribution.
std::unique_ptr<InstallParameters> LoadParameters()
{
    return UserDataLoader::Load<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);
}

// Lists the keys in the map's iteration order, which lets the tests check positions as well as
// presence.
std::vector<std::string> Keys(const ObjectMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    return keys;
}

TEST_F(InstallParametersTest, NothingIsAddedBeforeAnAttributionEvenAfterTheTimeout)
{
    auto parameters = LoadParameters();
    EXPECT_FALSE(parameters->canBeSent());
    // The timeout releases the wait without pretending that data came: canBeSent turns true while
    // haveBeenReceived stays false, and Populate adds nothing.
    parameters->Timeout();
    EXPECT_TRUE(parameters->canBeSent());
    EXPECT_FALSE(parameters->haveBeenReceived());
    ObjectMap map;
    parameters->Populate(map);
    EXPECT_TRUE(map.Empty());
    // A timeout is not remembered: the next launch waits again.
    EXPECT_FALSE(LoadParameters()->canBeSent());
}

TEST_F(InstallParametersTest, EachSnapshotAddsEightKeysOrElevenWithACost)
{
    FakeAttribution withCost;
    FakeAttribution withoutCost;
    withoutCost.costAmount.reset();
    for (const auto* attribution : {&withoutCost, &withCost})
    {
        // Eight keys describe the attribution itself; costType, costAmount and costCurrency make
        // eleven. The amount alone decides, since withoutCost still has its type and currency.
        const std::size_t perSnapshot = attribution->costAmount ? 11 : 8;
        SCOPED_TRACE(perSnapshot);
        auto parameters = std::make_unique<InstallParameters>();
        // The object is constructed here without the loader, so the test makes this call itself.
        parameters->InitializeUserData();
        parameters->UpdateWithAttribution(*attribution);
        ObjectMap map;
        parameters->Populate(map);
        // Both snapshots, then the five simulated conversion entries.
        ASSERT_EQ(map.Count(), 2 * perSnapshot + 5);
        const auto keys = Keys(map);
        EXPECT_EQ(keys[0], "adjust_adid_init");
        EXPECT_EQ(keys[7], "adjust_trackerToken_init");
        // The "act" block starts right after the "init" block, at index 8 or 11.
        EXPECT_EQ(keys[perSnapshot], "adjust_adid_act");
        if (attribution->costAmount)
        {
            // Index 8 is the first cost key here; without a cost the same index holds
            // adjust_adid_act.
            EXPECT_EQ(keys[8], "adjust_costType_init");
            EXPECT_EQ(*map.Find("adjust_costAmount_act"), Value(0.25));
            EXPECT_EQ(*map.Find("adjust_costCurrency_init"), Value(std::string("EUR")));
        }
        // The conversion entries come last, from index 16 or 22.
        EXPECT_EQ(keys[2 * perSnapshot], "media_source");
    }
}

TEST_F(InstallParametersTest, FirstAttributionStaysInitAndTheLatestIsAct)
{
    auto parameters = LoadParameters();
    FakeAttribution first;
    FakeAttribution second;
    second.adid = "adid-2";
    second.network = "Organic";
    // Type and currency stay set, so the missing amount by itself must make haveCost false.
    second.costAmount.reset();
    parameters->UpdateWithAttribution(first);
    parameters->UpdateWithAttribution(second);

    EXPECT_EQ(parameters->adjustInit().adid, "adid-1");
    EXPECT_EQ(parameters->adjustInit().network, "Instagram Installs");
    EXPECT_TRUE(parameters->adjustInit().haveCost());
    EXPECT_EQ(parameters->adjustAct().adid, "adid-2");
    EXPECT_EQ(parameters->adjustAct().network, "Organic");
    EXPECT_FALSE(parameters->adjustAct().haveCost());
    // The first attribution had put 0.25 into this snapshot as well; the second must set it back
    // to zero and not leave the old cost behind.
    EXPECT_EQ(parameters->adjustAct().costAmount, 0.0);

    // Stored, and sendable straight away in the next run.
    auto reloaded = LoadParameters();
    EXPECT_TRUE(reloaded->haveBeenReceived());
    EXPECT_TRUE(reloaded->canBeSent());
    EXPECT_EQ(reloaded->adjustInit().adid, "adid-1");
    EXPECT_EQ(reloaded->adjustAct().adid, "adid-2");
}

// Compares the whole stored text, so a renamed, reordered or added member fails here. The reset
// clickLabel is stored as an empty string, and the received flag is what lets the next launch send
// at once.
TEST_F(InstallParametersTest, StoredFormHasTheMembersInOrderWithAbsentStringsEmpty)
{
    auto parameters = LoadParameters();
    FakeAttribution attribution;
    attribution.clickLabel.reset();
    parameters->UpdateWithAttribution(attribution);
    EXPECT_EQ(
        Stored(InstallParameters::PLAYER_PREFS_KEY),
        R"({"playerPrefsKey":"Analytics_InstallParameters",)"
        R"("m_adjustInit":{"adid":"adid-1","network":"Instagram Installs","adgroup":"group-1","campaign":"spring",)"
        R"("creative":"banner","clickLabel":"","trackerName":"tracker name","trackerToken":"tok","costType":"CPI",)"
        R"("costAmount":0.25,"costCurrency":"EUR","m_suffix":"init","m_haveCost":true},)"
        R"("m_adjustAct":{"adid":"adid-1","network":"Instagram Installs","adgroup":"group-1","campaign":"spring",)"
        R"("creative":"banner","clickLabel":"","trackerName":"tracker name","trackerToken":"tok","costType":"CPI",)"
        R"("costAmount":0.25,"costCurrency":"EUR","m_suffix":"act","m_haveCost":true},)"
        R"("m_appsFlyerConversionData":{"m_keys":[],"m_values":[],"exists":false},"m_haveBeenReceived":true})");
}

TEST_F(InstallParametersTest, SimulatedConversionDataSimplifiesTheNetwork)
{
    struct Case
    {
        std::optional<std::string> network;
        // No value means that the entry is expected with a null value, not that the key is
        // missing.
        std::optional<std::string> mediaSource;
    };
    const Case cases[] = {
        {"Instagram Installs", "Facebook Ads"},
        {"Google Ads Video", "googleadwords_int"},
        {"Snapchat Installs", "snapchat_int"},
        {"Twitter Audience Platform", "Twitter"},
        {"instagram installs", "instagram installs"},  // exact match only
        {"Some Network", "Some Network"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.network.value_or("(none)"));
        InstallParameters parameters;
        FakeAttribution attribution;
        attribution.network = c.network;
        parameters.UpdateWithAttribution(attribution);
        ObjectMap map;
        parameters.Populate(map);
        // Find's result is dereferenced, so the key has to be in the map even when the network is
        // absent.
        EXPECT_EQ(*map.Find("media_source"), c.mediaSource ? Value(*c.mediaSource) : Value());
        // The ad group supplies both af_siteid and adset, while the creative supplies af_ad.
        EXPECT_EQ(*map.Find("af_siteid"), Value(std::string("group-1")));
        EXPECT_EQ(*map.Find("adset"), Value(std::string("group-1")));
        EXPECT_EQ(*map.Find("af_ad"), Value(std::string("banner")));
    }
}

TEST_F(InstallParametersTest, StoredConversionDataReplacesTheSimulatedEntries)
{
    struct Case
    {
        const char* stored;
        // Keys expected after the two snapshots, in order. Five keys mean that the simulated
        // entries were used, two that the stored record replaced them, and none that the record
        // was rejected without a substitute.
        std::vector<std::string> addedKeys;
        Value mediaSource = Value();  ///< when the stored record names it
    };
    const Case cases[] = {
        // Earlier layouts' names; the null marker reads as absent.
        {R"({"cachedConversionDataKeys":["af_status","media_source"],"m_cachedConversionDataValues":["Organic","__ANALYTICS_MODULE_NULL_VALUE"]})",
         {"af_status", "media_source"}},
        // A key stored twice keeps its first place and its last value.
        {R"({"m_keys":["media_source","af_status","media_source"],"m_values":["first","Organic","second"]})",
         {"media_source", "af_status"},
         std::string("second")},
        // Three keys, two values: nothing, and no simulated entries either.
        {R"({"m_keys":["a","b","c"],"m_values":["1","2"]})", {}},
        // A stored record that says it does not exist.
        {R"({"m_keys":[],"m_values":[],"exists":false})",
         {"media_source", "campaign", "af_siteid", "adset", "af_ad"}},
        // Unreadable: logged and ignored.
        {"{oops", {"media_source", "campaign", "af_siteid", "adset", "af_ad"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Wipes the parameters stored by the case before, which would otherwise be loaded as
        // already received. The conversion record has a key of its own and is put in place before
        // the load.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetString(AppsFlyerConversionData::PLAYER_PREFS_KEY, c.stored);
        auto parameters = LoadParameters();
        parameters->UpdateWithAttribution(FakeAttribution{});
        ObjectMap map;
        parameters->Populate(map);
        auto keys = Keys(map);
        // FakeAttribution{} has a cost, so the snapshots take 2 * 11 = 22 entries. Changing the
        // fake's default cost or the number of snapshot keys means changing this offset too, and
        // the map must hold at least that many entries.
        keys.erase(keys.begin(), keys.begin() + 22);  // the two snapshots
        EXPECT_EQ(keys, c.addedKeys);
        // Just the two cases with an accepted record add two keys. The first expects a null media
        // source, from the marker, and the other expects "second".
        if (c.addedKeys.size() == 2)
        {
            EXPECT_EQ(*map.Find("media_source"), c.mediaSource);
        }
    }
    // The log is not cleared between cases, so these checks look at messages gathered over the
    // whole loop.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Analytics_Conversion_Data"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "repeats the key 'media_source'"));
}
}  // namespace
}  // namespace AnalyticsTests

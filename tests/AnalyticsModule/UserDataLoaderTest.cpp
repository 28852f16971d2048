/*
 * Tests the life of the stored user record: UserDataLoader::Load reads the text kept in
 * PlayerPrefs under a key, and either returns that record or replaces it with a new one that is
 * stored and logged. The loader tests plant a stored state, call Load, then compare the returned
 * record, the stored text and the log. The later tests turn to the JSON itself, checking member
 * order, agreement between two ways of writing it, and reading back. The last one covers the small
 * list wrapper.
 */
#include "AnalyticsTest.h"

#include "AnalyticsModule/UserData/AnalyticsUserData.h"
#include "AnalyticsModule/UserData/JsonListUtility.h"
#include "AnalyticsModule/UserData/UserDataLoader.h"
#include "engine/Rendering/Screen.h"

namespace AnalyticsTests
{
namespace
{
constexpr const char* Key = "AnalyticsModule_User_Data";

std::string ErrorText(const std::string& message)
{
    return std::string(AnalyticsDebug::Prefix) + message;
}

class UserDataLoaderTest : public AnalyticsTest
{
protected:
    // Session count 4 is what tells a kept record from a replaced one, since a new record starts
    // at 0. The key is set by hand because Save has to put the record where Load will look for it.
    AnalyticsUserData ValidRecord()
    {
        AnalyticsUserData record;
        record.InitializeUserData();
        record.playerPrefsKey = Key;
        record.sessionCount = 4;
        return record;
    }
};

TEST_F(UserDataLoaderTest, NothingStoredCreatesStoresAndLogsANewRecord)
{
    auto record = UserDataLoader::Load<AnalyticsUserData>(Key);
    EXPECT_TRUE(record->isNewUser);
    EXPECT_EQ(record->playerPrefsKey, Key);
    EXPECT_EQ(record->appName, "Knapsack Knight");
    EXPECT_EQ(record->cohortDay, "2025-01-01");
    // 1 January 2025 was a Wednesday, which is day 3 when Sunday counts as 0.
    EXPECT_EQ(record->cohortWeekday, 3);
    EXPECT_EQ(record->deviceType, "phone");
    // Load has already saved the new record by the time it returns; the test makes no Save call of
    // its own.
    EXPECT_EQ(Stored(Key), record->ToJson());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info,
                               ErrorText("Creating new user (AnalyticsModule_User_Data)\n[UserData] "
                                         "lastLoginDateTime:2025-01-01 00:00:00\n")));
}

TEST_F(UserDataLoaderTest, DeviceTypeComesFromTheScreen)
{
    // The size is the diagonal: the square root of 1536² + 2048² is 2560 pixels, and 2560 / 320
    // gives the 8 inches. Both values must be set before Load, because the device type is worked
    // out when the new record is made.
    Engine::Screen::SetResolution(1536, 2048);  // 8 inches at 320 dpi
    Engine::Screen::SetDpi(320.0f);
    auto record = UserDataLoader::Load<AnalyticsUserData>(Key);
    EXPECT_EQ(record->deviceType, "tab");
}

TEST_F(UserDataLoaderTest, StoredValidRecordIsKept)
{
    ValidRecord().Save();
    auto record = UserDataLoader::Load<AnalyticsUserData>(Key);
    EXPECT_EQ(record->sessionCount, 4);
    EXPECT_FALSE(log().Contains("Creating new user"));
}

TEST_F(UserDataLoaderTest, InvalidRecordIsRejectedWithItsReasonAndReplaced)
{
    struct Case
    {
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // spoils a single member, so the logged reason can come from that member alone.
        void (*spoil)(AnalyticsUserData&);
        const char* reason;
    };
    const Case cases[] = {
        {[](AnalyticsUserData& r) { r.appName.assign(2, ' '); }, "appName is invalid"},
        {[](AnalyticsUserData& r) { r.deviceId.clear(); }, "deviceId is invalid"},
        {[](AnalyticsUserData& r) { r.cohortDayNumber = 0; }, "cohortDayNumber is invalid"},
        {[](AnalyticsUserData& r) { r.deviceType.assign(1, '\t'); }, "deviceType is invalid"},
        {[](AnalyticsUserData& r) { r.sessionCount = -1; }, "session is invalid :: -1"},
        {[](AnalyticsUserData& r) { r.timeSpentInGame = -7; }, "timeSpentInGame is invalid :: -7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reason);
        // The log is shared by all passes of the loop, and the count of two errors below holds
        // only if it starts empty here.
        log().Clear();
        AnalyticsUserData spoilt = ValidRecord();
        c.spoil(spoilt);
        spoilt.Save();

        auto record = UserDataLoader::Load<AnalyticsUserData>(Key);
        const auto errors = log().Texts(Engine::LogLevel::Error);
        // The reason comes first and the summary with the record's contents second. This is an
        // ASSERT because the next lines index into the vector.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], ErrorText(c.reason));
        EXPECT_EQ(errors[1].rfind(ErrorText("Old user, but data is not valid!\nuserData: [UserData]"), 0),
                  0u);
        EXPECT_TRUE(record->isNewUser);
        // The spoilt record was built with 4 sessions, so 0 shows that nothing of it was carried
        // over.
        EXPECT_EQ(record->sessionCount, 0);
        EXPECT_EQ(Stored(Key), record->ToJson());
    }
}

TEST_F(UserDataLoaderTest, UnreadableRecordIsReplaced)
{
    // Four ways to fail while reading: text that is no JSON, a root that is an array, a string
    // where a number belongs, and a number where a boolean belongs.
    for (const char* stored : {"not json", "[1,2]", R"({"sessionCount":"three"})", R"({"isNewUser":1})"})
    {
        SCOPED_TRACE(stored);
        log().Clear();
        Engine::PlayerPrefs::SetString(Key, stored);
        auto record = UserDataLoader::Load<AnalyticsUserData>(Key);
        // Exactly one error is expected here. Reading fails before the members can be judged, so
        // no reason line precedes it as it does for an invalid record.
        EXPECT_EQ(log().Texts(Engine::LogLevel::Error),
                  std::vector<std::string>{ErrorText("Old user, but serialization failed!")});
        EXPECT_TRUE(record->isNewUser);
        EXPECT_EQ(Stored(Key), record->ToJson());
    }
}

TEST_F(UserDataLoaderTest, RecordJsonHasEveryMemberInOrder)
{
    // The ordered type matters: plain nlohmann::json sorts its keys, and the comparison with the
    // expected order would then say nothing about the text.
    const auto json = nlohmann::ordered_json::parse(ValidRecord().ToJson());
    std::vector<std::string> members;
    for (const auto& item : json.items()) members.push_back(item.key());
    const std::vector<std::string> expected = {"playerPrefsKey",
                                               "appName",
                                               "deviceId",
                                               "deviceType",
                                               "idfa_gaid",
                                               "cohortDateTime",
                                               "cohortDay",
                                               "cohortDayNumber",
                                               "cohortYearNumber",
                                               "cohortWeekday",
                                               "cohortWeekNumber",
                                               "startVersion",
                                               "appVersion",
                                               "sessionCount",
                                               "sessionDuringDayCount",
                                               "daysAfterInstall",
                                               "activeDaysAfterInstall",
                                               "timeSpentInGame",
                                               "installParamChanged",
                                               "isNewUser",
                                               "lastSessionDateTime",
                                               "pauseSessionDateTime",
                                               "hasOpenSession",
                                               "lastSeen",
                                               "hasPausedTime"};
    EXPECT_EQ(members, expected);
    // 2025-01-01 in ticks with the UTC flag.
    EXPECT_EQ(json["cohortDateTime"].get<std::int64_t>(), 638712864000000000 + (std::int64_t{1} << 62));
}

/// Exposes the general member writer to compare the hand-written form with.
class ComparableUserData : public AnalyticsUserData
{
public:
    // Member order is part of the result. The key is inserted first and WriteMembers adds the rest
    // after it, which must match the order ToJson writes by hand.
    std::string GeneralForm() const
    {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["playerPrefsKey"] = playerPrefsKey;
        WriteMembers(json);
        return JsonFields::Dump(json);
    }
};

TEST_F(UserDataLoaderTest, HandWrittenFormMatchesTheGeneralWriterAndReadsBack)
{
    ComparableUserData record;
    record.InitializeUserData();
    record.playerPrefsKey = Key;
    // The largest 32-bit integer and a negative number try the longest digits and the sign in the
    // hand-written form.
    record.sessionCount = 2147483647;
    record.lastSeen = -1;
    // The strings cover quotes and backslashes, tab and newline, a two-byte UTF-8 letter, bytes
    // that are not valid UTF-8, and a control character. The "bad" literal is split because a hex
    // escape takes in all hex digits that follow, so the b of "bytes" would otherwise join \xfe.
    for (const char* deviceId : {"plain-id", "quote\"and\\slash", "tab\there\nline", "caf\xc3\xa9",
                                 "bad\xff\xfe"
                                 "bytes",
                                 "\x01control"})
    {
        SCOPED_TRACE(deviceId);
        record.deviceId = deviceId;
        EXPECT_EQ(record.ToJson(), record.GeneralForm());
        AnalyticsUserData back;
        back.FromJson(record.ToJson());
        // Compared as text, so what must hold is that writing, reading and writing again gives the
        // same JSON, not that deviceId keeps its exact bytes.
        EXPECT_EQ(back.ToJson(), record.ToJson());
    }
}

TEST(JsonListUtilityTest, WrapsListsInAListMember)
{
    EXPECT_EQ(JsonListUtility::ToJson<std::string>({"a", "b"}), R"({"list":["a","b"]})");
    EXPECT_EQ(JsonListUtility::FromJson<std::string>(R"({"list":["a","b"]})"),
              (std::vector<std::string>{"a", "b"}));
    // A missing list member reads as an empty list, while an element of the wrong type throws
    // instead of being converted.
    EXPECT_TRUE(JsonListUtility::FromJson<std::string>("{}").empty());
    EXPECT_THROW(JsonListUtility::FromJson<std::string>(R"({"list":[1]})"), JsonFields::ShapeError);
}
}  // namespace
}  // namespace AnalyticsTests

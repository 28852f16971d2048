/*
 * Exercises how the best score is kept in PlayerPrefs under the key HighScore, as a small JSON
 * object. Initialize reads the record, SubmitScore stores a higher score at once, and Save writes
 * the current value even when it is zero. Stored texts fall into two parameterised groups:
 * readable ones, which log no error, and damaged ones, which give zero and one logged error. A
 * test that needs a stored record puts it in place before Initialize, since that is when it is
 * read.
 */
#include "Common/Device/API/DeviceDataProvider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/PlayerPrefs.h"
#include "support/HeadlessTest.h"

namespace
{
using Common::Device::API::DeviceDataProvider;
using Engine::PlayerPrefs;

class DeviceDataProviderTest : public HeadlessTest
{
};

TEST_F(DeviceDataProviderTest, WithoutStoredRecordStartsAtZeroAndWritesNothing)
{
    DeviceDataProvider provider;
    provider.Initialize();
    EXPECT_EQ(provider.Data().HighScore, 0);
    // Starting up must not create the key; here only the explicit Save below does.
    EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));

    provider.Save();
    EXPECT_EQ(PlayerPrefs::GetString("HighScore"), R"({"HighScore":0})");
}

TEST_F(DeviceDataProviderTest, OnlyAScoreAboveTheBestIsKeptAndStored)
{
    DeviceDataProvider provider;
    provider.Initialize();
    // Zero only equals the starting best, and a score has to be strictly higher to be kept, so
    // nothing is stored. The second 12 below is turned down for the same reason.
    EXPECT_FALSE(provider.SubmitScore(0));
    EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));
    EXPECT_TRUE(provider.SubmitScore(12));
    EXPECT_EQ(PlayerPrefs::GetString("HighScore"), R"({"HighScore":12})");
    EXPECT_FALSE(provider.SubmitScore(12));
    EXPECT_FALSE(provider.SubmitScore(3));
    EXPECT_EQ(provider.Data().HighScore, 12);
}

struct StoredCase
{
    const char* text;
    int expected;
};

class StoredRecordTest : public DeviceDataProviderTest, public ::testing::WithParamInterface<StoredCase>
{
};

TEST_P(StoredRecordTest, ReadsTheStoredBestScore)
{
    PlayerPrefs::SetString("HighScore", GetParam().text);
    DeviceDataProvider provider;
    provider.Initialize();
    EXPECT_EQ(provider.Data().HighScore, GetParam().expected);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

// Extra spaces, an unknown key and a negative score are accepted, a missing score reads as 0, and
// 2147483647 is the largest value a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(Records, StoredRecordTest,
                         ::testing::Values(StoredCase{R"({"HighScore":42})", 42},
                                           StoredCase{R"({ "HighScore" : -3, "Other": true })", -3},
                                           StoredCase{R"({})", 0},
                                           StoredCase{R"({"HighScore":2147483647})", 2147483647}));

// A damaged record used to stop every later start; now it reads as a new record and stays stored.
class DamagedRecordTest : public DeviceDataProviderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DamagedRecordTest, LogsTheKeyStartsFromZeroAndKeepsTheText)
{
    PlayerPrefs::SetString("HighScore", GetParam());
    DeviceDataProvider provider;
    ASSERT_NO_THROW(provider.Initialize());

    EXPECT_EQ(provider.Data().HighScore, 0);
    ASSERT_EQ(log().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "'HighScore'"));
    EXPECT_EQ(PlayerPrefs::GetString("HighScore"), GetParam());
}

// Among these are broken JSON, valid JSON that is not an object, and scores of the wrong kind: a
// string, null, a fraction, 2147483648, which is one above the int range, and 1e309, which is too
// large for a double.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedRecordTest,
                         ::testing::Values("", "not json", R"({"HighScore":)", "42", "[1,2]", "null",
                                           R"({"HighScore":"42"})", R"({"HighScore":4.5})",
                                           R"({"HighScore":2147483648})", R"({"HighScore":null})",
                                           R"({"HighScore":1e309})", "1e309"));

TEST_F(DeviceDataProviderTest, ValueStoredAsAnotherKindCountsAsDamaged)
{
    // The key exists but holds an integer instead of text. It must be reported like a damaged
    // record and keep its value 5.
    PlayerPrefs::SetInt("HighScore", 5);
    DeviceDataProvider provider;
    provider.Initialize();
    EXPECT_EQ(provider.Data().HighScore, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 5);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1u);
}
}  // namespace

/*
 * Checks how records declared with the KK_JSON_RECORD macros turn into JSON text and back. Profile
 * and Entry cover integers, a float, a boolean, an enum, strings, a nested record and an array of
 * records. The tests read text into a Profile, compare the result through its accessors, and
 * expect a DataError with the source and member path when the input does not fit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/JsonUtility.h"

namespace
{
enum class Mode
{
    Off = 0,
    On = 1,
    Auto = 2,
};

struct Entry
{
    std::string name;
    int count = 0;
};
KK_JSON_RECORD(Entry, name, count)

// Private fields, declared inside the class.
class Profile
{
public:
    // Listed with _zeta before _alpha, so the writing test can tell this order from an
    // alphabetical one.
    KK_JSON_RECORD_FRIEND(Profile, _zeta, _alpha, _ratio, _enabled, _mode, _entries, _best, _title)

    int zeta() const { return _zeta; }
    int alpha() const { return _alpha; }
    float ratio() const { return _ratio; }
    bool enabled() const { return _enabled; }
    Mode mode() const { return _mode; }
    const std::vector<Entry>& entries() const { return _entries; }
    const Entry& best() const { return _best; }
    const std::string& title() const { return _title; }

private:
    // These defaults show up in the written text and stand for members the input leaves out.
    int _zeta = 1;
    int _alpha = 2;
    float _ratio = 0.1f;
    bool _enabled = true;
    Mode _mode = Mode::Auto;
    std::vector<Entry> _entries{{"a", 1}};
    Entry _best{"b", 2};
    std::string _title;
};

TEST(JsonUtilityTest, WritesMembersInDeclarationOrderWithPlainValues)
{
    EXPECT_EQ(Engine::JsonUtility::ToJson(Profile{}),
              R"({"_zeta":1,"_alpha":2,"_ratio":0.1,"_enabled":true,"_mode":2,)"
              R"("_entries":[{"name":"a","count":1}],"_best":{"name":"b","count":2},"_title":""})");
}

TEST(JsonUtilityTest, RoundTripsThroughText)
{
    Profile p;
    // The array replaces the default entry instead of adding to it, so two entries result. The
    // second has no count and gets Entry's 0.
    Engine::JsonUtility::FromJsonOverwrite(
        R"({"_zeta":9,"_ratio":2.5,"_enabled":false,"_mode":0,"_entries":[{"name":"x","count":3},{"name":"y"}],)"
        R"("_title":"T"})",
        p);
    const Profile back = Engine::JsonUtility::FromJson<Profile>(Engine::JsonUtility::ToJson(p));
    EXPECT_EQ(back.zeta(), 9);
    EXPECT_EQ(back.ratio(), 2.5f);
    EXPECT_FALSE(back.enabled());
    EXPECT_EQ(back.mode(), Mode::Off);
    ASSERT_EQ(back.entries().size(), 2u);
    EXPECT_EQ(back.entries()[1].name, "y");
    EXPECT_EQ(back.entries()[1].count, 0);
    EXPECT_EQ(back.title(), "T");
}

TEST(JsonUtilityTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirValues)
{
    Profile p;
    // The nested object is merged too: _best keeps its name "b" while its count goes from 2 to 7.
    Engine::JsonUtility::FromJsonOverwrite(R"({"_alpha":5,"_best":{"count":7},"extra":{"deep":[1,2]}})", p);
    EXPECT_EQ(p.alpha(), 5);
    EXPECT_EQ(p.zeta(), 1);
    EXPECT_EQ(p.best().name, "b");
    EXPECT_EQ(p.best().count, 7);
    EXPECT_EQ(p.entries().size(), 1u);
}

struct BadInput
{
    const char* text;
    const char* message;
};

TEST(JsonUtilityTest, BadInputNamesTheSourceAndTheMember)
{
    // Messages are matched as substrings, so the last one can stop before the byte position. Paths
    // into an array carry the index, as in _entries[0].count.
    const BadInput cases[] = {
        {R"({"_zeta":"1"})", "profile.json: _zeta: expected an integer"},
        {R"({"_zeta":1.5})", "profile.json: _zeta: expected an integer"},
        {R"({"_zeta":3000000000})", "profile.json: _zeta: expected an integer in [-2147483648, 2147483647]"},
        {R"({"_enabled":1})", "profile.json: _enabled: expected a boolean"},
        {R"({"_ratio":"fast"})", "profile.json: _ratio: expected a number"},
        {R"({"_entries":{}})", "profile.json: _entries: expected an array"},
        {R"({"_entries":[{"count":"x"}]})", "profile.json: _entries[0].count: expected an integer"},
        {R"({"_best":[]})", "profile.json: _best: expected an object"},
        {R"({"_title":5})", "profile.json: _title: expected a string"},
        {R"([1,2])", "profile.json: (root): expected a JSON object"},
        {R"({"_zeta": )", "profile.json: (root): expected valid JSON (parse error at byte"},
    };
    for (const BadInput& c : cases)
    {
        Profile p;
        try
        {
            Engine::JsonUtility::FromJsonOverwrite(c.text, p, "profile.json");
            // Reached only when the input is accepted without a throw.
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const Engine::DataError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(JsonUtilityTest, NullStringReadsAsEmpty)
{
    Profile p;
    // A new Profile's title is already empty, so it is first set to "x" to give null something to
    // clear.
    Engine::JsonUtility::FromJsonOverwrite(R"({"_title":"x"})", p);
    Engine::JsonUtility::FromJsonOverwrite(R"({"_title":null})", p);
    EXPECT_EQ(p.title(), "");
}
}  // namespace

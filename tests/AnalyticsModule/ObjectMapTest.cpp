/*
 * Pins down the text form of stored values and the ordering rules of the map that carries event
 * data. Both matter beyond one run, since values are saved as text and keys are sent in insertion
 * order.
 */
#include "AnalyticsModule/ObjectMap.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using Orvane::Analytics::ObjectMap;
using Orvane::Analytics::ToText;
using Orvane::Analytics::Value;

TEST(ValueTextTest, NumbersAndFlagsHaveTheStoredTextForms)
{
    struct Case
    {
        Value value;
        const char* text;
    };
    // Doubles change to exponent form at 1e15 and floats at 1e7; small numbers change between
    // 0.0001 and 0.00001. A float prints its own shortest digits, so 0.1f gives "0.1" and not the
    // longer digits of its double value.
    const Case cases[] = {
        {Value(), ""},
        {true, "True"},
        {false, "False"},
        {std::int32_t{-5}, "-5"},
        {std::int64_t{1} << 40, "1099511627776"},
        {0.5, "0.5"},
        {3.0, "3"},
        {-0.0001, "-0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.2345678901234568e17, "1.2345678901234568E+17"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::string("text"), "text"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text);
}

TEST(ObjectMapTest, KeepsInsertionOrderRefusesDuplicateAddsAndReusesSlots)
{
    ObjectMap map;
    map.Add("b", std::int32_t{1});
    map.Add("a", std::string("x"));
    // Set on an existing key replaces the value in place, so "b" stays first; Add on an existing
    // key throws.
    map.Set("b", 2.5);
    EXPECT_THROW(map.Add("a", Value()), std::invalid_argument);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*map.Find("b"), Value(2.5));

    EXPECT_TRUE(map.Remove("b"));
    EXPECT_EQ(map.Count(), 1u);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find("a"), nullptr);
    map.Add("c", "again");
    EXPECT_EQ(*map.Find("c"), Value(std::string("again")));
}
}  // namespace

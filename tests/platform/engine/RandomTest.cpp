#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace
{
std::vector<float> Draws(std::uint32_t seed, int n)
{
    Engine::Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.push_back(Engine::Random::Range(-5.0f, 5.0f));
    return values;
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence)
{
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
}

TEST(RandomTest, GeneratorMatchesTheReferenceSequence)
{
    // xoshiro128** from the state {1, 2, 3, 4}, worked by hand from the reference algorithm. Saved replays
    // depend on this sequence never changing.
    Engine::Random::SetState({1, 2, 3, 4});
    EXPECT_EQ(Engine::Random::NextUInt(), 11520u);
    EXPECT_EQ(Engine::Random::NextUInt(), 0u);
    EXPECT_EQ(Engine::Random::NextUInt(), 5927040u);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperEndAndCoversTheRest)
{
    Engine::Random::InitState(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i)
    {
        const int v = Engine::Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        ++seen[static_cast<std::size_t>(v - 2)];
    }
    for (int count : seen) EXPECT_GT(count, 800);
}

// A range wider than 32 bits reaches both halves; a narrower one draws the same values as Range(int, int),
// so a seed's sequence does not depend on which one a caller uses.
TEST(RandomTest, WideIntegerRangeCoversItAllAndNarrowOnesMatchTheIntRange)
{
    constexpr std::int64_t wide = std::int64_t{1} << 40;
    Engine::Random::InitState(7);
    int upperHalf = 0;
    for (int i = 0; i < 400; ++i)
    {
        const std::int64_t v = Engine::Random::Range64(-wide, wide);
        ASSERT_GE(v, -wide);
        ASSERT_LT(v, wide);
        upperHalf += v >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(upperHalf, 200, 40);
    EXPECT_EQ(Engine::Random::Range64(INT64_MIN, INT64_MIN), INT64_MIN);

    std::vector<int> narrow;
    Engine::Random::InitState(11);
    for (int i = 0; i < 50; ++i) narrow.push_back(Engine::Random::Range(-3, 1000));
    Engine::Random::InitState(11);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Engine::Random::Range64(-3, 1000), narrow[i]) << i;
}

struct DegenerateCase
{
    int a, b, expected;
};

TEST(RandomTest, EmptyIntegerRangeReturnsTheLowerArgument)
{
    for (const DegenerateCase c :
         {DegenerateCase{3, 3, 3}, DegenerateCase{5, 1, 5}, DegenerateCase{-2, -9, -2}})
        EXPECT_EQ(Engine::Random::Range(c.a, c.b), c.expected) << c.a << ", " << c.b;
    EXPECT_EQ(Engine::Random::Range(4, 5), 4);
}

TEST(RandomTest, FloatRangeIncludesBothEnds)
{
    // The float draw has 2^24 steps; forcing the extremes through the state would test the generator, so
    // check the mapping instead: every draw lies inside, swapped bounds work, and an empty range is exact.
    Engine::Random::InitState(3);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i)
    {
        const float v = Engine::Random::Range(1.0f, 0.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Engine::Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, StateRoundTripRepeatsTheSequence)
{
    Engine::Random::InitState(9);
    const auto saved = Engine::Random::state();
    const float a = Engine::Random::value();
    Engine::Random::SetState(saved);
    EXPECT_EQ(Engine::Random::value(), a);
}
}  // namespace

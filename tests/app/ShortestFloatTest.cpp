#include "app/ShortestFloat.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/JsonLine.h"
#include "engine/FastPaths.h"

namespace
{
std::string Shortest(float value)
{
    char text[App::ShortestFloatRoom];
    return {text, App::WriteShortestFloat(text, value)};
}

float FromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Traces written before are compared byte for byte: every float reads as fmt's "{}" writes it.
TEST(ShortestFloat, WritesWhatFmtWrites)
{
    const float cases[] = {0.0f,
                           -0.0f,
                           1.0f,
                           -1.0f,
                           0.1f,
                           100.0f,
                           1.5e-7f,
                           0.0001f,          // the last fixed one below 1
                           0.00001f,         // the first with an exponent
                           1e15f,            // the last fixed one
                           1e16f,            // the first with an exponent
                           -1.23456789e15f,  // the longest text: a sign and sixteen digits
                           123456789.0f,
                           3.4028235e38f,
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           -2.4738507f,
                           228.84871f};
    for (const float value : cases) EXPECT_EQ(Shortest(value), fmt::format("{}", value)) << value;
    // A spread over every exponent and sign (the whole range was checked once, 4.3 billion values).
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65521)
    {
        const float value = FromBits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(Shortest(value), fmt::format("{}", value)) << std::hex << bits;
    }
}

// The longest float text goes into the line whole, whichever way it is laid out.
TEST(JsonLine, KeepsTheLongestFloatTextWhole)
{
    for (const bool digits : {true, false})
    {
        const Engine::FastPaths::Scoped way(Engine::FastPaths::Path::TraceNumbers, digits);
        App::JsonLine line;
        line.BeginArray().Value(-1.23456789e15f).Value(1.5e-7f).EndArray();
        EXPECT_EQ(line.text(), "[-1234568000000000,1.5e-07]");
    }
}
}  // namespace

/*
 * Compares the engine's own shortest scientific formatting with std::to_chars, which serves as the
 * reference. Two helpers turn a value into text, one by each route, and the tests compare the
 * strings over chosen edge values and seeded random bit patterns. A last test covers a buffer that
 * is too short.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/ShortestScientific.h"

namespace
{
template <class F>
std::string ByPrinting(F value)
{
    // Ample room: a long double text such as -2.2250738585072014e-308 takes 24 characters.
    char buffer[64];
    const auto result = Engine::ShortestScientificByPrinting(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

template <class F>
std::string ByStandardLibrary(F value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

// The printed form stands in for the standard library's where that has none: it must give the same text.
TEST(ShortestScientificTest, PrintingGivesTheStandardLibrarysText)
{
    // Includes signed zero, the smallest subnormal, both ends of the normal range, and 2^53 + 1,
    // which rounds to 9007199254740992.
    const double doubles[] = {0.0,
                              -0.0,
                              0.1,
                              1.0 / 3.0,
                              100.0,
                              1e-5,
                              123456789.0,
                              5e-324,
                              1.7976931348623157e308,
                              2.2250738585072014e-308,
                              -42.5,
                              9007199254740993.0,
                              std::numeric_limits<double>::infinity()};
    for (double value : doubles) EXPECT_EQ(ByPrinting(value), ByStandardLibrary(value)) << value;
    // Floats need their own shortest digits: 0.1f is 1e-01, but widened to double it would need
    // many more.
    const float floats[] = {0.0f, 0.1f, 0.3f, 16777217.0f, 1e-45f, 3.4028235e38f, -7.5f, 1.17549435e-38f};
    for (float value : floats) EXPECT_EQ(ByPrinting(value), ByStandardLibrary(value)) << value;

    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i)
    {
        // Raw bits spread the values over all exponents, which a uniform range would not.
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Only NaN differs from itself; such a round is skipped, its float half included.
        if (d != d) continue;
        ASSERT_EQ(ByPrinting(d), ByStandardLibrary(d));
        const auto floatBits = static_cast<std::uint32_t>(bits);
        float f;
        std::memcpy(&f, &floatBits, sizeof f);
        if (f != f) continue;
        ASSERT_EQ(ByPrinting(f), ByStandardLibrary(f));
    }
}

TEST(ShortestScientificTest, TooSmallABufferIsReportedNotOverrun)
{
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // 0.125 needs eight characters, 1.25e-01, but only three are offered; the fourth byte is a
    // guard that must stay untouched.
    const auto result = Engine::ShortestScientificByPrinting(buffer, buffer + 3, 0.125);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(buffer[3], 'x');
}
}  // namespace

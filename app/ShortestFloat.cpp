#include "ShortestFloat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

namespace App
{
namespace
{
constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495"
    "05152535455565758596061626364656667686970717273747576777879808182838485868788899091929394959697989"
    "9";

void Pair(char* at, std::uint32_t value)
{
    std::memcpy(at, Pairs + 2 * value, 2);
}

/// All ten digits of value, leading zeros included; the layout below copies whole blocks of them, which
/// costs no branch on how many digits there are.
void TenDigits(std::uint32_t value, char* at)
{
    const std::uint32_t top = value / 100000000;  // 0..42
    const std::uint32_t low = value % 100000000;
    const std::uint32_t high4 = low / 10000;
    const std::uint32_t low4 = low % 10000;
    Pair(at, top);
    Pair(at + 2, high4 / 100);
    Pair(at + 4, high4 % 100);
    Pair(at + 6, low4 / 100);
    Pair(at + 8, low4 % 100);
}

/// How many digits value has; one for zero.
int DigitCount(std::uint32_t value)
{
    static constexpr std::uint32_t Powers[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    value |= 1;
    const int guess = (32 - std::countl_zero(value)) * 1233 >> 12;  // log10 from log2: right or one over
    return guess - (value < Powers[guess] ? 1 : 0) + 1;
}
}  // namespace

char* WriteShortestFloat(char* at, float value)
{
    // Without a branch: signs come in no order a predictor could learn.
    *at = '-';
    at += std::signbit(value) ? 1 : 0;
    value = std::fabs(value);
    // fmt's own shortest-digits search (the one its "{}" uses), without its layout.
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    char buffer[32];
    TenDigits(decimal.significand, buffer);
    std::memset(buffer + 10, '0', sizeof buffer - 10);
    const int count = DigitCount(decimal.significand);
    const char* digits = buffer + 10 - count;
    const int exponent = decimal.exponent;
    const int leading = exponent + count - 1;  // the exponent of the first digit
    if (leading < -4 || leading >= 16)
    {
        at[0] = digits[0];
        at[1] = '.';
        std::memcpy(at + 2, digits + 1, 9);
        at += count > 1 ? count + 1 : 1;
        at[0] = 'e';
        at[1] = leading < 0 ? '-' : '+';
        Pair(at + 2, static_cast<std::uint32_t>(leading < 0 ? -leading : leading));  // at most 45
        return at + 4;
    }
    if (exponent >= 0)
    {
        // At most 16 characters in all, and the buffer's zeros follow the digits.
        std::memcpy(at, digits, 16);
        return at + count + exponent;
    }
    const int whole = count + exponent;  // digits before the point
    if (whole > 0)
    {
        std::memcpy(at, digits, 10);
        at[whole] = '.';
        std::memcpy(at + whole + 1, digits + whole, 10);
        return at + count + 1;
    }
    // Up to three zeros after the point.
    std::memcpy(at, "0.000", 5);
    std::memcpy(at + 2 - whole, digits, 10);
    return at + 2 - whole + count;
}
}  // namespace App

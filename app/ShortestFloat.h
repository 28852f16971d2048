#pragma once

#include <cstddef>

namespace App
{
/// The room WriteShortestFloat needs after `at`: it writes at most 17 characters (a sign and sixteen digits),
/// but moves digits in fixed-size blocks that may reach further.
constexpr std::size_t ShortestFloatRoom = 32;

/// Writes a finite float exactly as fmt's "{}" does: the shortest digits that read back as the same float,
/// in fixed notation while the decimal exponent is within [-4, 16) ("0.00012", "1234567.9", "-0") and as
/// digits and exponent beyond ("1.5e-07", "3e+20"). Returns the end of what it wrote.
char* WriteShortestFloat(char* at, float value);
}  // namespace App

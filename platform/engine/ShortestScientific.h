#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

namespace Engine
{
/// The shortest scientific digits found by printing with more and more precision: the first correctly
/// rounded form that reads back as the value is the one std::to_chars picks, so the text is the same.
template <class F>
std::to_chars_result ShortestScientificByPrinting(char* first, char* last, F value)
{
    static_assert(std::is_same_v<F, float> || std::is_same_v<F, double>);
    const auto room = static_cast<std::size_t>(last - first);
    constexpr int MostDigits = std::numeric_limits<F>::max_digits10;
    for (int precision = 0; precision < MostDigits; ++precision)
    {
        char text[48];
        const int length = std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        const bool readsBack = std::is_same_v<F, float>
                                   ? std::strtof(text, nullptr) == static_cast<float>(value)
                                   : std::strtod(text, nullptr) == static_cast<double>(value);
        // Not a number never reads back as itself; max_digits10 - 1 decimals always do for the others.
        if (!readsBack && value == value && precision < MostDigits - 1) continue;
        if (length < 0 || static_cast<std::size_t>(length) > room) return {last, std::errc::value_too_large};
        for (int i = 0; i < length; ++i) first[i] = text[i];
        return {first + length, std::errc{}};
    }
    return {last, std::errc::value_too_large};
}

/// std::to_chars(first, last, value, std::chars_format::scientific): the shortest digits that read back as
/// the same float or double ("1.5e+01", "1e-04"), also with a standard library that has no floating-point
/// to_chars yet (the browser build's).
template <class F>
std::to_chars_result ToShortestScientific(char* first, char* last, F value)
{
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::scientific);
#else
    return ShortestScientificByPrinting(first, last, value);
#endif
}
}  // namespace Engine

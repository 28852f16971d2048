/*
 * Turns milestones into text and back through one table that both directions scan. Numbers outside
 * the table pass in both directions, so a parsed value need not be a declared milestone.
 */
#include "AnalyticsModule/Trackers/EProgressionEvent.h"

#include <charconv>
#include <climits>

namespace Orvane::Analytics
{
namespace
{
struct NamedEvent
{
    std::string_view name;
    EProgressionEvent value;
};

// A new milestone needs an entry here; without it, ToString gives its number and its name does not
// parse.
constexpr NamedEvent k_names[] = {
    {"D3PROGRESSION_TOP_5", EProgressionEvent::D3PROGRESSION_TOP_5},
    {"D3PROGRESSION_TOP_20", EProgressionEvent::D3PROGRESSION_TOP_20},
    {"D3PROGRESSION_TOP_50", EProgressionEvent::D3PROGRESSION_TOP_50},
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

std::string ToString(EProgressionEvent progressionEvent)
{
    for (const auto& named : k_names)
    {
        if (named.value == progressionEvent) return std::string(named.name);
    }
    return std::to_string(static_cast<int>(progressionEvent));
}

std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view name)
{
    for (const auto& named : k_names)
    {
        // Names are compared before blanks are trimmed, so " 3005 " is read but a name with blanks
        // around it is not.
        if (named.name == name) return named.value;
    }
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    bool negative = false;
    if (!name.empty() && (name.front() == '+' || name.front() == '-'))
    {
        negative = name.front() == '-';
        name.remove_prefix(1);
    }
    if (name.empty()) return std::nullopt;
    long long number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Also rejects leftover characters, as in "3005x".
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    if (negative) number = -number;
    // The wider type lets the magnitude of INT_MIN be read before it is negated.
    if (number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<EProgressionEvent>(number);
}
}  // namespace Orvane::Analytics

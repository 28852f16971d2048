#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Analytics
{
/// Early-progression milestones sent to the attribution service, each at most once per install.
enum class EProgressionEvent : int
{
    D3PROGRESSION_TOP_5 = 3005,
    D3PROGRESSION_TOP_20 = 3020,
    D3PROGRESSION_TOP_50 = 3050,
};

/// The member's name ("D3PROGRESSION_TOP_5"); a value outside the members gives its decimal number.
std::string ToString(EProgressionEvent progressionEvent);

/// Reads a progression event from an event name: one of the member names (case-sensitive) or a decimal
/// number (optionally signed, surrounding blanks allowed), as the enumeration parser of the original
/// tooling accepted. Nothing otherwise.
std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view name);
}  // namespace Orvane::Analytics

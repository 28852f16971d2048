#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane::Analytics
{
/// The service an event is routed to. The values are stored in the pending queue, so they never change;
/// 1 is unused.
enum class ETrackingEndpoint : std::int32_t
{
    AMPLITUDE = 0,
    FIREBASE = 2,
    ADJUST = 3,
};

/// The member's name as log lines show it; an unknown value shows as its number.
std::string_view ToString(ETrackingEndpoint endPoint);
}  // namespace Orvane::Analytics

/*
 * Hands out the ids 0 to 65535 once each; the counter is wider than an id, so running out throws
 * instead of wrapping to 0.
 */
#include "Common/MonoTrackerData.h"

#include <stdexcept>

namespace Common
{
std::uint16_t MonoTrackerData::GetNextId()
{
    static std::uint32_t next = 0;
    if (next > UINT16_MAX)
    {
        throw std::length_error("MonoTracker: every type id is taken");
    }
    return static_cast<std::uint16_t>(next++);
}
}  // namespace Common

#pragma once

#include <cstdint>

namespace Common
{
/// Dense ids of the types a MonoTracker keys by: handed out in order of first use from 0, shared by every
/// tracker of the process and counted apart from the service context's ids.
class MonoTrackerData
{
public:
    static std::uint16_t GetNextId();
};
}  // namespace Common

#pragma once

#include <cstdint>

#include "Common/MonoTrackerData.h"

namespace Common
{
/// Holds the tracker id of T, taken on first use.
template <class T>
class MonoTrackerEntity
{
public:
    static std::uint16_t Id()
    {
        static const std::uint16_t id = MonoTrackerData::GetNextId();
        return id;
    }
};
}  // namespace Common

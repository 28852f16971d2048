#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to throw the dragged item out of the backpack.
struct ItemThrowIntent
{
    static constexpr const char* Name = "ItemThrowIntent";

    int32_t TwinItemIndex;  ///< the twin entity
};
}  // namespace Feature::Core

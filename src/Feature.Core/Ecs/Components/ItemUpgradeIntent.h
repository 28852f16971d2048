#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Request to raise an item's level.
struct ItemUpgradeIntent
{
    static constexpr const char* Name = "ItemUpgradeIntent";

    int32_t ItemIndex;
    int32_t NewLevel;
};
}  // namespace Feature::Core

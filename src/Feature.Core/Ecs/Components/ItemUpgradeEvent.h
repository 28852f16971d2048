#pragma once

#include <cstdint>

namespace Feature::Core
{
/// An item's level was raised.
struct ItemUpgradeEvent
{
    static constexpr const char* Name = "ItemUpgradeEvent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core

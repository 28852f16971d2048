#pragma once

#include <cstdint>

namespace Feature::Core
{
/// An item left the backpack (merged away, thrown out or over the limit).
struct ItemRemoveEvent
{
    static constexpr const char* Name = "ItemRemoveEvent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core

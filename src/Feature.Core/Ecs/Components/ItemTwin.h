#pragma once

#include <cstdint>

namespace Feature::Core
{
/// The copy that follows the finger while an item is dragged; destroyed with the dragged item.
struct ItemTwin
{
    static constexpr const char* Name = "ItemTwin";

    int32_t OriginalEntity;  ///< the item being dragged
};
}  // namespace Feature::Core

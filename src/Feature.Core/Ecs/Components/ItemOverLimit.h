#pragma once

namespace Feature::Core
{
/// The item lies above the backpack's limit line. Removed on its own when the item sinks below.
struct ItemOverLimit
{
    static constexpr const char* Name = "ItemOverLimit";

    float Elapsed;     ///< seconds above the limit line
    float FlashDelay;  ///< seconds to the next flash toggle
};
}  // namespace Feature::Core

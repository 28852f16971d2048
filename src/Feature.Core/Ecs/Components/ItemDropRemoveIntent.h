#pragma once

namespace Feature::Core
{
/// Request to turn the waiting drops into backpack items one at a time. Not marked for destruction when made;
/// its consumer marks it once no drop is left.
struct ItemDropRemoveIntent
{
    static constexpr const char* Name = "ItemDropRemoveIntent";

    float Delay;  ///< seconds until the next drop turns into an item
};
}  // namespace Feature::Core

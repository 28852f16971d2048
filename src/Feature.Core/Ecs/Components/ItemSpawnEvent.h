#pragma once

#include <cstdint>

namespace Feature::Core
{
/// An item entered the backpack.
struct ItemSpawnEvent
{
    static constexpr const char* Name = "ItemSpawnEvent";

    int32_t ItemIndex;
};
}  // namespace Feature::Core

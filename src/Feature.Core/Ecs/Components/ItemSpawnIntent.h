#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/ItemType.h"

namespace Feature::Core
{
/// Request to create an item in the backpack.
struct ItemSpawnIntent
{
    static constexpr const char* Name = "ItemSpawnIntent";

    ItemType Type;
    int32_t Level;
};
}  // namespace Feature::Core

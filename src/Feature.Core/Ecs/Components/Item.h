#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/ItemType.h"

namespace Feature::Core
{
/// An item inside the backpack.
struct Item
{
    static constexpr const char* Name = "Item";

    ItemType Type;
    int32_t Level;  ///< from 1
};
}  // namespace Feature::Core

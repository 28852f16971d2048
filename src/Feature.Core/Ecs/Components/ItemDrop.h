#pragma once

#include "Feature.Core/Ecs/Enums/ItemType.h"

namespace Feature::Core
{
/// An item dropped on the battlefield, waiting to fall into the backpack.
struct ItemDrop
{
    static constexpr const char* Name = "ItemDrop";

    ItemType Type;
};
}  // namespace Feature::Core

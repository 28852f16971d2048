#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// Request to merge two identical items.
struct ItemMergeIntent
{
    static constexpr const char* Name = "ItemMergeIntent";

    int32_t SourceEntity;
    int32_t DestinationEntity;
    Vector2 Position;  ///< world units
};
}  // namespace Feature::Core

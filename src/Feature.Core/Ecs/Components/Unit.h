#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/UnitState.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"

namespace Feature::Core
{
/// A fighting unit, hero or enemy. It dies when Hp drops to 0 or below.
struct Unit
{
    static constexpr const char* Name = "Unit";

    UnitType Type;
    int32_t Hp;
    int32_t MaxHp;
    float Velocity;  ///< walking speed, world units per second
    float Range;     ///< attack reach, world units
    UnitState State;
};
}  // namespace Feature::Core

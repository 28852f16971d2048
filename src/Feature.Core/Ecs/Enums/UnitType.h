#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Sides of a fight; Any is only a query value that matches every unit.
enum class UnitType : int32_t
{
    Any = 0,
    Hero = 1,
    Enemy = 2,
};
}  // namespace Feature::Core

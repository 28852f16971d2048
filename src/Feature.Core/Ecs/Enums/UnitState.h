#pragma once

#include <cstdint>

namespace Feature::Core
{
/// What a unit is doing this frame.
enum class UnitState : int32_t
{
    None = 0,
    Move = 1,
    ReadyToAttack = 2,
    Attack = 3,
};
}  // namespace Feature::Core

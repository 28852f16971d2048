#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Stats that modifiers change.
enum class ModifierType : int32_t
{
    Defense = 0,
    Hp = 1,
    Attack = 2,
};
}  // namespace Feature::Core

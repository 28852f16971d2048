#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/UnitType.h"

namespace Feature::Core
{
/// Request to remove the matching modifiers.
struct ModifierRemoveIntent
{
    static constexpr const char* Name = "ModifierRemoveIntent";

    Feature::Core::UnitType UnitType;
    int32_t UnitIndex;
    int32_t ItemIndex;
};
}  // namespace Feature::Core

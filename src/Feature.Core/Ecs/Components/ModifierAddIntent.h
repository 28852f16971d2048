#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/ModifierType.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"

namespace Feature::Core
{
/// Request to create a Modifier with these values.
struct ModifierAddIntent
{
    static constexpr const char* Name = "ModifierAddIntent";

    ModifierType Type;
    Feature::Core::UnitType UnitType;
    int32_t UnitIndex;
    int32_t ItemIndex;
    int32_t Value;  ///< hundredths
};
}  // namespace Feature::Core

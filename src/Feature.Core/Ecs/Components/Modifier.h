#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/ModifierType.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"

namespace Feature::Core
{
/// A lasting stat change; lives until a ModifierRemoveIntent removes it.
struct Modifier
{
    static constexpr const char* Name = "Modifier";

    ModifierType Type;
    Feature::Core::UnitType UnitType;
    int32_t UnitIndex;  ///< unit it belongs to, or -1 for every unit of UnitType
    int32_t ItemIndex;  ///< item it comes from, or -1
    int32_t Value;      ///< hundredths: 10 means +10 %
};
}  // namespace Feature::Core

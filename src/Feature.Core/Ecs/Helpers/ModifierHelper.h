#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Enums/ModifierType.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"

namespace Ecs
{
class World;
}  // namespace Ecs

namespace Feature::Core
{
class ModifierHelper
{
public:
    /// Sum of the values of the matching Modifier entities (also those marked for destruction this frame),
    /// as a fraction: 25 hundredths give 0.25. A modifier matches when its Type is modifierType, unitType is
    /// Any or its UnitType, and unitIndex is -1 or its UnitIndex. So a modifier for every unit of a type
    /// (UnitIndex -1) counts only in queries made with unitIndex -1. No match gives 0.
    static float GetTotal(Ecs::World& world, ModifierType modifierType, UnitType unitType, int unitIndex);

    /// A stat scaled by a modifier total: (1 + total) × base in single precision, rounded to the nearest
    /// integer with halves to even, held within the int range.
    static int32_t Scale(int32_t base, float total);

    /// A stat computed in single precision as an int: rounded with halves to even, saturated at the ends of
    /// the int range (a huge stat stays huge instead of wrapping to its opposite); NaN gives 0.
    static int32_t RoundToStat(float value);
};
}  // namespace Feature::Core

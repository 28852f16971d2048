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
    /// integer with halves to even.
    static int32_t Scale(int32_t base, float total);
};
}  // namespace Feature::Core

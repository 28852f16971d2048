#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"

#include <cmath>
#include <cstdint>

#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "ecs/World.h"

namespace Feature::Core
{
float ModifierHelper::GetTotal(Ecs::World& world, ModifierType modifierType, UnitType unitType, int unitIndex)
{
    // Every Modifier counts, so the pool's dense storage is walked directly: no filter to find per query.
    int32_t sum = 0;
    for (const Modifier& modifier : world.GetPool<Modifier>().GetComponents())
    {
        if (modifier.Type == modifierType && (unitType == UnitType::Any || unitType == modifier.UnitType) &&
            (unitIndex == EcsWorldConstants::InvalidIndex || unitIndex == modifier.UnitIndex))
        {
            sum += modifier.Value;
        }
    }
    return static_cast<float>(sum) / 100.0f;
}

int32_t ModifierHelper::Scale(int32_t base, float total)
{
    return static_cast<int32_t>(std::nearbyint((1.0f + total) * static_cast<float>(base)));
}
}  // namespace Feature::Core

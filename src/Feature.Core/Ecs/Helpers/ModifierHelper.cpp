#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"

#include <cstdint>

#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "ecs/World.h"

namespace Feature::Core
{
float ModifierHelper::GetTotal(Ecs::World& world, ModifierType modifierType, UnitType unitType, int unitIndex)
{
    // The world hands out one shared filter per component set, so this finds the existing one after the
    // first query.
    auto& modifierFilter = world.Filter<Modifier>().End();
    auto& modifierPool = world.GetPool<Modifier>();
    int32_t sum = 0;
    for (const int entity : modifierFilter.GetEntities())
    {
        const Modifier& modifier = modifierPool.Get(entity);
        if (modifier.Type == modifierType && (unitType == UnitType::Any || unitType == modifier.UnitType) &&
            (unitIndex == EcsWorldConstants::InvalidIndex || unitIndex == modifier.UnitIndex))
        {
            sum += modifier.Value;
        }
    }
    return static_cast<float>(sum) / 100.0f;
}
}  // namespace Feature::Core

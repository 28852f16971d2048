#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "ecs/World.h"

namespace Feature::Core
{
float ModifierHelper::GetTotal(Ecs::World& world, ModifierType modifierType, UnitType unitType, int unitIndex)
{
    // Every Modifier counts, so the pool's dense storage is walked directly: no filter to find per query.
    // 64 bits: the loop and death modifiers pile up over a long run.
    int64_t sum = 0;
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
    return RoundToStat((1.0f + total) * static_cast<float>(base));
}

int32_t ModifierHelper::RoundToStat(float value)
{
    // 2^31 is a float exactly; every float below it converts to an int without overflow.
    constexpr float limit = 2147483648.0f;
    const float rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= limit) return std::numeric_limits<int32_t>::max();
    if (rounded < -limit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}
}  // namespace Feature::Core

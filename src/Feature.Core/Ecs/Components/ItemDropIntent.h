#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/EnemyType.h"

namespace Feature::Core
{
/// Request to roll an item drop for a killed enemy.
struct ItemDropIntent
{
    static constexpr const char* Name = "ItemDropIntent";

    Feature::Core::EnemyType EnemyType;  ///< kind of the killed enemy
    Vector2 Position;                    ///< where it died, world units
};
}  // namespace Feature::Core

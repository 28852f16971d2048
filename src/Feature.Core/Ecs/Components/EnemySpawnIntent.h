#pragma once

#include "Feature.Core/Ecs/Enums/EnemyType.h"

namespace Feature::Core
{
/// Request to spawn one enemy.
struct EnemySpawnIntent
{
    static constexpr const char* Name = "EnemySpawnIntent";

    EnemyType Type;
};
}  // namespace Feature::Core

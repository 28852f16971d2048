#pragma once

#include "Feature.Core/Ecs/Enums/EnemyType.h"

namespace Feature::Core
{
/// An enemy of the given kind.
struct Enemy
{
    static constexpr const char* Name = "Enemy";

    EnemyType Type;
};
}  // namespace Feature::Core

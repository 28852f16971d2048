#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// Kinematic state; Position is integrated by Velocity and written into Transform.Position.
struct Movable
{
    static constexpr const char* Name = "Movable";

    Vector2 Position;  ///< world units
    Vector2 Velocity;  ///< world units per second
};
}  // namespace Feature::Core

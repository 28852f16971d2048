#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// The simulation's own position and rotation of an entity, copied to its scene object every frame.
struct Transform
{
    static constexpr const char* Name = "Transform";

    Vector2 Position;  ///< world units
    float Rotation;    ///< degrees
};
}  // namespace Feature::Core

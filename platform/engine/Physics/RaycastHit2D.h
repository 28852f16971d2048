#pragma once

#include "engine/Vector2.h"

namespace Engine
{
class Collider2D;

/// What a 2D ray cast found. A miss has no collider and converts to false.
struct RaycastHit2D
{
    /// The collider hit, or nullptr for a miss.
    Collider2D* collider = nullptr;
    /// World point where the ray met the collider (the origin for a point query).
    Vector2 point;
    /// Surface normal at the point, unit length (zero for a point query).
    Vector2 normal;
    /// World units from the origin to the point.
    float distance = 0.0f;
    /// distance divided by the cast length (0 for a point query).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};
}  // namespace Engine

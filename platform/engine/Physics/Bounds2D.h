#pragma once

#include "engine/Vector2.h"

namespace Engine
{
/// An axis-aligned box in world units, given by its lower-left and upper-right corners.
struct Bounds2D
{
    Vector2 min;
    Vector2 max;

    constexpr Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr Vector2 extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}; }
    /// Edges count as inside.
    constexpr bool Contains(Vector2 p) const
    {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};
}  // namespace Engine

#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "engine/Physics/Bounds2D.h"

namespace Engine
{
class EdgeCollider2D;
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
/// Where a dragged item let go is thrown out of the backpack: beyond a wall of the outline's bounds (at any
/// height) or below its bottom. The backpack is open at the top, so a point above the rim between the
/// walls is inside; points on an edge are inside.
class BackpackOutline
{
public:
    enum class Zone
    {
        Inside = 0,
        Left = 1,
        Right = 2,
        Bottom = 3,
    };

    /// The backpack's outline: the first edge collider in its object or its children, or nullptr.
    static const Engine::EdgeCollider2D* Of(const Engine::GameObject* backpack);
    /// Which throw zone holds the world point: a side zone also holds the corners below the bottom.
    static Zone ZoneOf(const Engine::Bounds2D& outline, Vector2 world);
    static bool IsOutside(const Engine::Bounds2D& outline, Vector2 world)
    {
        return ZoneOf(outline, world) != Zone::Inside;
    }
};
}  // namespace Feature::Core

/*
 * Finds the collider that outlines the backpack and sorts a world point into a throw zone against
 * that outline's bounds.
 */
#include "Feature.Core/Ecs/Helpers/BackpackOutline.h"

#include "engine/GameObject.h"
#include "engine/Physics/EdgeCollider2D.h"

namespace Feature::Core
{
const Engine::EdgeCollider2D* BackpackOutline::Of(const Engine::GameObject* backpack)
{
    return backpack != nullptr ? backpack->GetComponentInChildren<Engine::EdgeCollider2D>() : nullptr;
}

BackpackOutline::Zone BackpackOutline::ZoneOf(const Engine::Bounds2D& outline, Vector2 world)
{
    if (world.x < outline.min.x)
    {
        return Zone::Left;
    }
    if (world.x > outline.max.x)
    {
        return Zone::Right;
    }
    // With bounds from (0, 0) to (4, 3), the point (-1, -2) has already left as Left, (2, -2) is
    // Bottom and (2, 5) is Inside.
    return world.y < outline.min.y ? Zone::Bottom : Zone::Inside;
}
}  // namespace Feature::Core

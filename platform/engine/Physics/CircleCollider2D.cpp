/*
 * Holds a circle's radius, refusing negative or non-finite values, and passes it with the offset
 * to the shape builder, which applies the caller's mapping.
 */
#include "engine/Physics/CircleCollider2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
void CircleCollider2D::SetRadius(float radius)
{
    if (!std::isfinite(radius) || radius < 0.0f)
        throw std::invalid_argument("CircleCollider2D: radius must be finite and >= 0");
    _radius = radius;
    MarkShapeDirty();
}

void CircleCollider2D::AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const
{
    shapes.AddCircle(map, offset(), _radius);
}
}  // namespace Engine

/*
 * Holds a rectangle's size and hands its four corners, in local space, to the shape builder with
 * the caller's mapping.
 */
#include "engine/Physics/BoxCollider2D.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine
{
void BoxCollider2D::SetSize(Vector2 size)
{
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
        throw std::invalid_argument("BoxCollider2D: size must be finite and >= 0");
    _size = size;
    MarkShapeDirty();
}

void BoxCollider2D::AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const
{
    const Vector2 h = _size * 0.5f;
    const Vector2 o = offset();
    // Counter-clockwise from the lower left: size (2, 1) at offset (1, 0) gives (0, -0.5), (2,
    // -0.5), (2, 0.5), (0, 0.5).
    const std::array<Vector2, 4> corners{
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}}};
    shapes.AddConvex(map, corners);
}
}  // namespace Engine

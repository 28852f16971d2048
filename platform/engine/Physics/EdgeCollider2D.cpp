/*
 * Feeds a polyline to the shapes as separate segments. SetPoints checks the whole list before
 * storing it, so a refused list leaves the old line in place.
 */
#include "engine/Physics/EdgeCollider2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
void EdgeCollider2D::SetPoints(std::vector<Vector2> points)
{
    if (points.size() < 2) throw std::invalid_argument("EdgeCollider2D: a line needs at least 2 points");
    for (const Vector2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw std::invalid_argument("EdgeCollider2D: points must be finite");
    _points = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const
{
    const Vector2 o = offset();
    // Four points give three segments; the last is not joined to the first.
    for (std::size_t i = 1; i < _points.size(); ++i)
        shapes.AddSegment(map, _points[i - 1] + o, _points[i] + o);
}
}  // namespace Engine

#include "engine/Physics/PolygonCollider2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
PolygonCollider2D::PolygonCollider2D()
{
    SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points)
{
    if (points.size() < 3)
        throw std::invalid_argument("PolygonCollider2D: an outline needs at least 3 points");
    for (const Vector2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw std::invalid_argument("PolygonCollider2D: points must be finite");
    _pieces = ColliderShapes::ConvexPieces(points);
    _points = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const
{
    const Vector2 o = offset();
    std::vector<Vector2> moved;
    for (const auto& piece : _pieces)
    {
        moved.clear();
        for (const Vector2 p : piece) moved.push_back(p + o);
        shapes.AddConvex(map, moved);
    }
}
}  // namespace Engine

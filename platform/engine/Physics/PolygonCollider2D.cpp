/*
 * Turns an outline into convex pieces and hands them, moved by the offset, to the shape builder or
 * the bounds calculation. SetPoints writes the outline, its pieces and their margins together, so
 * margin i belongs to piece i.
 */
#include "engine/Physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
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
    // The checks above come first, so a rejected outline leaves the old one in place. The points
    // are moved away only after the pieces are cut from them.
    _pieces = ColliderShapes::ConvexPieces(points);
    _margins.clear();
    for (const auto& piece : _pieces) _margins.push_back(ColliderShapes::MarginsOf(piece));
    _points = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const
{
    const Vector2 o = offset();
    // Pieces have at most MaxPolygonVertices points (ConvexPieces).
    std::array<Vector2, ColliderShapes::MaxPolygonVertices> moved;
    for (const auto& piece : _pieces)
    {
        const std::size_t count = std::min(piece.size(), moved.size());
        for (std::size_t i = 0; i < count; ++i) moved[i] = piece[i] + o;
        shapes.AddConvex(map, std::span<const Vector2>(moved.data(), count));
    }
}

bool PolygonCollider2D::MappedBounds(const ColliderShapes::Mapping& map, Bounds2D& box) const
{
    if (_pieces.empty() || _margins.size() != _pieces.size()) return false;
    // The inverted box lets the first piece set all four sides. On a false return it may cover
    // only some pieces.
    box = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        if (!ColliderShapes::GrowByMappedConvex(map, _pieces[i], offset(), _margins[i], box)) return false;
    return true;
}
}  // namespace Engine

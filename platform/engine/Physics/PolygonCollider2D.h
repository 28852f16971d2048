#pragma once

#include <vector>

#include "engine/Physics/Collider2D.h"

namespace Engine
{
/// A simple polygon (no self-crossings, either winding) of the object's local space, moved by offset.
/// Concave outlines are split into convex pieces.
class PolygonCollider2D final : public Collider2D
{
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    /// Outline in local units; a unit square unless set.
    const std::vector<Vector2>& points() const { return _points; }
    /// Throws std::invalid_argument for fewer than 3 points or a non-finite one.
    void SetPoints(std::vector<Vector2> points);

protected:
    void AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const override;
    bool MappedBounds(const ColliderShapes::Mapping& map, Bounds2D& box) const override;

private:
    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _pieces;
    std::vector<ColliderShapes::ConvexMargins> _margins;  // by piece
};
}  // namespace Engine

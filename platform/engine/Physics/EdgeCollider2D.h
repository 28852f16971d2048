#pragma once

#include <vector>

#include "engine/Physics/Collider2D.h"

namespace Engine
{
/// An open line through points of the object's local space, moved by offset. It collides on both sides and
/// has no inside: point queries never find it, ray casts do.
class EdgeCollider2D final : public Collider2D
{
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    /// Local units; from (-0.5, 0) to (0.5, 0) unless set.
    const std::vector<Vector2>& points() const { return _points; }
    /// Throws std::invalid_argument for fewer than 2 points or a non-finite one.
    void SetPoints(std::vector<Vector2> points);

protected:
    void AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};
}  // namespace Engine

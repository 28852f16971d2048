/*
 * Carries a convex Box2D polygon into the world once, then measures how far another placed polygon
 * lies beyond its faces. Place fills corners, normals, bounds and the axis flag; FaceSeparation
 * needs both polygons placed, and picks the cheapest of three ways by their flags. Only this
 * polygon's normals are tried, so a full separating-axis test asks in both directions. Radii stay
 * out of the result.
 */
#include "engine/Physics/PlacedPolygon.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
static_assert(PlacedPolygon::MaxVertices == b2_maxPolygonVertices);

void PlacedPolygon::Place(const b2PolygonShape& shape, const b2Transform& transform)
{
    _count = shape.m_count;
    _radius = shape.m_radius;
    _axisBox = _count == 4;
    _low = {b2_maxFloat, b2_maxFloat};
    _high = {-b2_maxFloat, -b2_maxFloat};
    for (int i = 0; i < _count; ++i)
    {
        const b2Vec2 v = b2Mul(transform, shape.m_vertices[i]);
        const b2Vec2 n = b2Mul(transform.q, shape.m_normals[i]);
        _vertices[i] = {v.x, v.y};
        _normals[i] = {n.x, n.y};
        _low = {std::min(_low.x, v.x), std::min(_low.y, v.y)};
        _high = {std::max(_high.x, v.x), std::max(_high.y, v.y)};
        // The comparison is exact: a normal with even a rounding trace of tilt sends the polygon
        // down the general path.
        _axisBox =
            _axisBox && ((n.x == 0.0f && std::fabs(n.y) == 1.0f) || (n.y == 0.0f && std::fabs(n.x) == 1.0f));
    }
}

float PlacedPolygon::FaceSeparation(const PlacedPolygon& other, float enough) const
{
    // With x spans 0..2 and 5..6 and equal y spans 0..1, the gaps are 3, -6, -1 and -1, giving 3.
    if (_axisBox)
        return std::max(std::max(other._low.x - _high.x, _low.x - other._high.x),
                        std::max(other._low.y - _high.y, _low.y - other._high.y));
    float largest = -b2_maxFloat;
    if (other._axisBox)
    {
        // The corner of the box nearest along a normal lies half its size (weighed by the normal) short of
        // its centre.
        const Vector2 centre{0.5f * (other._low.x + other._high.x), 0.5f * (other._low.y + other._high.y)};
        const Vector2 half{0.5f * (other._high.x - other._low.x), 0.5f * (other._high.y - other._low.y)};
        for (int i = 0; i < _count; ++i)
        {
            const Vector2 n = _normals[i];
            const float nearest = n.x * (centre.x - _vertices[i].x) + n.y * (centre.y - _vertices[i].y) -
                                  (std::fabs(n.x) * half.x + std::fabs(n.y) * half.y);
            if (nearest > enough) return nearest;
            largest = std::max(largest, nearest);
        }
        return largest;
    }
    for (int i = 0; i < _count; ++i)
    {
        const Vector2 n = _normals[i];
        const Vector2 v = _vertices[i];
        float nearest = b2_maxFloat;
        for (int j = 0; j < other._count; ++j)
            nearest =
                std::min(nearest, n.x * (other._vertices[j].x - v.x) + n.y * (other._vertices[j].y - v.y));
        // This value exceeds enough but need not be the largest gap.
        if (nearest > enough) return nearest;
        largest = std::max(largest, nearest);
    }
    return largest;
}
}  // namespace Engine

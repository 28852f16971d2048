#pragma once

#include <array>

#include "engine/Vector2.h"

class b2PolygonShape;
struct b2Transform;

namespace Engine
{
/// A fixture's convex polygon placed in the world for one pass over the queried contacts, kept in the form
/// the separation test reads. A polygon whose faces lie along the axes (a unit's unturned hit box) is noted
/// as such: its separations then come from its corners alone.
class PlacedPolygon final
{
public:
    static constexpr int MaxVertices = 8;

    void Place(const b2PolygonShape& shape, const b2Transform& transform);

    /// The skin Box2D keeps around the polygon's core.
    float radius() const { return _radius; }

    /// The largest gap between the two cores along a face normal of this polygon (negative: how deep other
    /// reaches past every face of this one). A gap above enough is returned as soon as one is found.
    float FaceSeparation(const PlacedPolygon& other, float enough) const;

private:
    int _count = 0;
    float _radius = 0.0f;
    bool _axisBox = false;
    Vector2 _low;   // smallest x and y of the core's corners
    Vector2 _high;  // largest
    std::array<Vector2, MaxVertices> _vertices{};
    std::array<Vector2, MaxVertices> _normals{};
};
}  // namespace Engine

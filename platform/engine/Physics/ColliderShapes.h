#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/Physics/Bounds2D.h"
#include "engine/Vector2.h"

namespace Engine
{
/// The geometry of a collider in some target space (a body's local space when fixtures are built, world
/// space for bounds): circles, convex polygons and two-sided segments. Colliders fill it through a mapping
/// from their own local space, so scale, rotation and offsets up to the target are already applied.
/// Degenerate pieces (zero area, zero length, zero radius) are dropped as they are added: a collider scaled
/// to nothing collides with nothing. So are pieces larger than MaxSize, whose mass and inertia the physics
/// engine cannot sum in floats (it aborts on them).
/// Filling it again after Clear allocates nothing once it has held as much: bounds are asked of moving
/// colliders every frame.
class ColliderShapes
{
public:
    /// Most vertices one convex piece may have (the physics engine's limit).
    static constexpr int MaxPolygonVertices = 8;

    struct Circle
    {
        Vector2 center;
        float radius = 0.0f;
    };

    /// Maps a point of the collider's local space into the target space: world = a*x + c*y + tx, ...
    struct Mapping
    {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

        Vector2 operator()(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        /// Length of the mapped x and y axes (the scale along each).
        Vector2 axisScale() const;
    };

    /// A convex piece, counter-clockwise, of 3 to MaxPolygonVertices points.
    class Polygon
    {
    public:
        std::size_t size() const { return _count; }
        const Vector2& operator[](std::size_t i) const { return _points[i]; }
        const Vector2* begin() const { return _points.data(); }
        const Vector2* end() const { return _points.data() + _count; }

    private:
        friend class ColliderShapes;
        std::array<Vector2, MaxPolygonVertices> _points{};
        std::size_t _count = 0;
    };

    void Clear();

    /// A circle of the collider's local space: the centre is mapped, the radius grows with the larger axis
    /// scale (an ellipse is not representable).
    void AddCircle(const Mapping& map, Vector2 localCenter, float localRadius);
    /// A convex polygon of at most MaxPolygonVertices local points in any winding.
    void AddConvex(const Mapping& map, std::span<const Vector2> localPoints);
    void AddSegment(const Mapping& map, Vector2 localA, Vector2 localB);

    const std::vector<Circle>& circles() const { return _circles; }
    const std::vector<Polygon>& polygons() const { return _polygons; }
    const std::vector<std::pair<Vector2, Vector2>>& segments() const { return _segments; }
    bool empty() const { return _circles.empty() && _polygons.empty() && _segments.empty(); }

    /// Box around everything added; nullopt-like: a zero box at fallback when empty.
    Bounds2D BoundingBox(Vector2 fallback) const;

    /// Shortest segment and closest vertex distance kept, world units (the engine's linear slop).
    static constexpr float MinLength = 0.005f;
    /// Largest extent of one piece kept, world units: far beyond any game object (the physics engine is
    /// made for 0.1 to 10), and small enough that a piece's inertia (growing with the fourth power of
    /// its size) stays finite in floats.
    static constexpr float MaxSize = 1e4f;

    /// What a convex piece keeps of its shape under any mapping, worked out once: how far apart its points
    /// lie, how far from a line any three of them are, its area, and its reach from the local origin.
    struct ConvexMargins
    {
        double closest = 0.0;   // smallest distance between two points
        double flattest = 0.0;  // smallest |cross product| of three points
        double area = 0.0;
        double size = 0.0;   // largest distance between two points
        double reach = 0.0;  // largest distance from the origin
    };
    static ConvexMargins MarginsOf(std::span<const Vector2> points);
    /// Grows box by the points of AddConvex(map, points moved by offset) and returns true, when the margins
    /// show that AddConvex keeps every point just as mapped: none welded, none off the hull, area and size
    /// well within the limits (and no coordinate zero, whose sign the box's order could turn). Else false,
    /// and box may have grown by some of them.
    static bool GrowByMappedConvex(const Mapping& map, std::span<const Vector2> points, Vector2 offset,
                                   const ConvexMargins& margins, Bounds2D& box);

    /// Splits a simple polygon (no self-crossings, either winding) into convex pieces of at most
    /// MaxPolygonVertices points: the polygon itself when it already is convex and small enough, else
    /// triangles by ear clipping. Returns no pieces when fewer than 3 usable points remain.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& points);

private:
    std::vector<Circle> _circles;
    std::vector<Polygon> _polygons;
    std::vector<std::pair<Vector2, Vector2>> _segments;
    // Working lists of AddConvex, kept for their storage.
    std::vector<Vector2> _mapped;
    std::vector<Vector2> _welded;
    std::vector<Vector2> _hull;
};
}  // namespace Engine

/*
 * Turns collider geometry from local space into circles, convex polygons and segments of a target
 * space, refusing pieces outside the size limits on the way in. AddConvex is the longest path: it
 * maps the points, welds near duplicates, takes the hull, then tests vertex count, area and extent
 * before storing. GrowByMappedConvex predicts the box of that path from the figures of MarginsOf
 * without storing anything, so a change to the limits or arithmetic of Weld, Hull or AddConvex
 * must be matched there. ConvexPieces stands apart and cuts an outline into pieces small enough
 * for AddConvex.
 */
#include "engine/Physics/ColliderShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
// Smallest polygon area kept, square world units; below it the physics engine cannot find a centroid.
constexpr float MinArea = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1; swapping the last two gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Finite(Vector2 p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Shoelace sum over the closed ring: the unit square gives 1 counter-clockwise and -1 clockwise.
float SignedArea(std::span<const Vector2> points)
{
    float twice = 0.0f;
    for (std::size_t i = 0, n = points.size(); i < n; ++i)
    {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Counter-clockwise hull without collinear points (monotone chain) of points, which it sorts; into hull.
void Hull(std::vector<Vector2>& points, std::vector<Vector2>& hull)
{
    std::sort(points.begin(), points.end(),
              [](Vector2 l, Vector2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
    if (points.size() < 3)
    {
        hull.assign(points.begin(), points.end());
        return;
    }
    // The lower chain takes at most n points and the upper sweep at most n - 1 more, so twice n is
    // room enough.
    hull.resize(points.size() * 2);
    std::size_t k = 0;
    for (const Vector2 p : points)
    {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain starts at the last but one point, as the last already ends the lower chain.
    // The bound lower keeps the pops from eating into that finished chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;)
    {
        const Vector2 p = points[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper sweep ends on the point the lower one began with; k - 1 drops that repeat. A unit
    // square reaches k = 5 and keeps 4.
    hull.resize(k - 1);
}

// Drops points closer than MinLength to one kept before them; into kept.
void Weld(std::span<const Vector2> points, std::vector<Vector2>& kept)
{
    kept.clear();
    for (const Vector2 p : points)
    {
        // A NaN let through here would also break the strict ordering that the sort in Hull needs.
        if (!Finite(p)) continue;
        // Compares with every kept point, not just the previous one, since close points need not
        // be neighbours in the list. The earlier point wins, and a distance of exactly MinLength
        // is kept.
        const bool close = std::any_of(
            kept.begin(), kept.end(),
            [&](Vector2 q)
            { return (p - q).sqrMagnitude() < ColliderShapes::MinLength * ColliderShapes::MinLength; });
        if (!close) kept.push_back(p);
    }
}

std::vector<Vector2> Weld(std::span<const Vector2> points)
{
    std::vector<Vector2> kept;
    kept.reserve(points.size());
    Weld(points, kept);
    return kept;
}

// True when the points' box is at most MaxSize wide and high (NaN counts as too large).
bool WithinMaxSize(std::span<const Vector2> points)
{
    // Needs at least one point, as the iterators found are dereferenced unchecked.
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](Vector2 l, Vector2 r) { return l.x < r.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](Vector2 l, Vector2 r) { return l.y < r.y; });
    return maxX->x - minX->x <= ColliderShapes::MaxSize && maxY->y - minY->y <= ColliderShapes::MaxSize;
}

// Expects counter-clockwise order. Straight corners pass, because only a right turn refuses the
// ring.
bool IsConvex(const std::vector<Vector2>& ccw)
{
    for (std::size_t i = 0, n = ccw.size(); i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) return false;
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}
}  // namespace

// Lengths carry no sign, so a mirrored axis (a = -2, b = 0) still gives a scale of 2.
Vector2 ColliderShapes::Mapping::axisScale() const
{
    return {std::hypot(a, b), std::hypot(c, d)};
}

void ColliderShapes::Clear()
{
    _circles.clear();
    _polygons.clear();
    _segments.clear();
}

void ColliderShapes::AddCircle(const Mapping& map, Vector2 localCenter, float localRadius)
{
    const Vector2 scale = map.axisScale();
    const float radius = std::fabs(localRadius) * std::max(scale.x, scale.y);
    const Vector2 center = map(localCenter);
    // The limits apply to the diameter, hence the halves: radii above 0.0025 and up to 5000 stay.
    // Written as negated comparisons so that a NaN radius fails them too.
    if (!(radius > MinLength * 0.5f) || !(radius <= MaxSize * 0.5f) || !Finite(center)) return;
    _circles.push_back({center, radius});
}

void ColliderShapes::AddConvex(const Mapping& map, std::span<const Vector2> localPoints)
{
    // Welding and hull come after mapping because the limits are in target units. A mirroring map
    // reverses the winding, and Hull restores it.
    _mapped.clear();
    for (const Vector2 p : localPoints) _mapped.push_back(map(p));
    Weld(_mapped, _welded);
    Hull(_welded, _hull);
    if (_hull.size() < 3 || _hull.size() > static_cast<std::size_t>(MaxPolygonVertices)) return;
    if (SignedArea(_hull) < MinArea || !WithinMaxSize(_hull)) return;
    Polygon& polygon = _polygons.emplace_back();
    std::copy(_hull.begin(), _hull.end(), polygon._points.begin());
    polygon._count = _hull.size();
}

void ColliderShapes::AddSegment(const Mapping& map, Vector2 localA, Vector2 localB)
{
    const Vector2 a = map(localA);
    const Vector2 b = map(localB);
    // The extent is limited per axis, so a diagonal of 10000 by 10000 passes although it is about
    // 14142 long.
    if (!Finite(a) || !Finite(b) || (b - a).sqrMagnitude() < MinLength * MinLength ||
        !WithinMaxSize(std::array{a, b}))
        return;
    _segments.emplace_back(a, b);
}

Bounds2D ColliderShapes::BoundingBox(Vector2 fallback) const
{
    if (empty()) return {fallback, fallback};
    // Starts inside out, so the first point or circle sets all four sides.
    Bounds2D box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    auto grow = [&](Vector2 p, float r)
    {
        box.min.x = std::min(box.min.x, p.x - r);
        box.min.y = std::min(box.min.y, p.y - r);
        box.max.x = std::max(box.max.x, p.x + r);
        box.max.y = std::max(box.max.y, p.y + r);
    };
    for (const Circle& c : _circles) grow(c.center, c.radius);
    for (const auto& polygon : _polygons)
        for (const Vector2 p : polygon) grow(p, 0.0f);
    for (const auto& [a, b] : _segments)
    {
        grow(a, 0.0f);
        grow(b, 0.0f);
    }
    return box;
}

ColliderShapes::ConvexMargins ColliderShapes::MarginsOf(std::span<const Vector2> points)
{
    ConvexMargins margins;
    const std::size_t n = points.size();
    // The zeros left here make GrowByMappedConvex refuse the shape through its test on flattest.
    if (n < 3) return margins;
    margins.closest = INFINITY;
    margins.flattest = INFINITY;
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const double xi = points[i].x, yi = points[i].y;
        margins.reach = std::max(margins.reach, std::hypot(xi, yi));
        const Vector2 next = points[(i + 1) % n];
        twice += xi * next.y - static_cast<double>(next.x) * yi;
        for (std::size_t j = i + 1; j < n; ++j)
        {
            const double dx = points[j].x - xi, dy = points[j].y - yi;
            const double distance = std::hypot(dx, dy);
            margins.closest = std::min(margins.closest, distance);
            margins.size = std::max(margins.size, distance);
            for (std::size_t k = j + 1; k < n; ++k)
            {
                // Twice the area of the triangle i, j, k. All triples count, not just neighbours,
                // as Hull may test any of them after sorting.
                const double cross = dx * (points[k].y - yi) - dy * (points[k].x - xi);
                margins.flattest = std::min(margins.flattest, std::fabs(cross));
            }
        }
    }
    margins.area = std::fabs(twice) * 0.5;
    return margins;
}

// False means only that nothing was proved; the shape may still be one AddConvex keeps.
bool ColliderShapes::GrowByMappedConvex(const Mapping& map, std::span<const Vector2> points, Vector2 offset,
                                        const ConvexMargins& margins, Bounds2D& box)
{
    const std::size_t n = points.size();
    if (n < 3 || n > static_cast<std::size_t>(MaxPolygonVertices) || !(margins.flattest > 0.0)) return false;
    const double a = map.a, b = map.b, c = map.c, d = map.d;
    const double det = std::fabs(a * d - b * c);                   // how the map scales areas
    const double norm = std::sqrt(a * a + b * b + c * c + d * d);  // at most this much longer
    if (!(det > 0.0) || !std::isfinite(norm)) return false;
    // The area factor is the product of the largest and smallest stretch, and norm is at least the
    // largest. Scales 2 and 3 give 6 / 3.606, about 1.66, safely under the true 2.
    const double shortest = det / norm;  // no direction shrinks below this factor
    const double reach = margins.reach + std::hypot(offset.x, offset.y);
    const double far = std::max(std::fabs(map.tx), std::fabs(map.ty)) + norm * reach;
    const double size = norm * margins.size;
    // How far rounding may put a mapped point (moved by the offset, then mapped in floats) from where it
    // lies exactly, with room to spare.
    constexpr double eps = std::numeric_limits<float>::epsilon();
    const double slack = 8.0 * eps * (norm * reach + far);
    // No two points close enough to be welded.
    if (shortest * margins.closest - 2.0 * slack < 2.0 * MinLength) return false;
    // Every three points so far from a line that the hull's float cross products see their true turn, so
    // the hull keeps every point.
    if (det * margins.flattest - 8.0 * size * slack < 32.0 * eps * size * size) return false;
    // An area far above the smallest kept, however the hull's float sum rounds.
    const double terms = static_cast<double>(n);
    if (det * margins.area - 2.0 * terms * size * slack - 8.0 * terms * terms * eps * far * far <
        2.0 * MinArea)
        return false;
    // Gathered apart from box, so a refusal part way through leaves the caller's box as it was.
    Bounds2D own{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector2 local : points)
    {
        const Vector2 p = map(local + offset);  // as AddConvex maps it
        if (!Finite(p) || p.x == 0.0f || p.y == 0.0f) return false;
        own.min = {std::min(own.min.x, p.x), std::min(own.min.y, p.y)};
        own.max = {std::max(own.max.x, p.x), std::max(own.max.y, p.y)};
    }
    if (!(own.max.x - own.min.x <= MaxSize && own.max.y - own.min.y <= MaxSize)) return false;
    box.min = {std::min(box.min.x, own.min.x), std::min(box.min.y, own.min.y)};
    box.max = {std::max(box.max.x, own.max.x), std::max(box.max.y, own.max.y)};
    return true;
}

std::vector<std::vector<Vector2>> ColliderShapes::ConvexPieces(const std::vector<Vector2>& points)
{
    std::vector<Vector2> ring = Weld(points);
    if (ring.size() < 3) return {};
    // The corner tests below take a positive turn as convex, which holds only for a
    // counter-clockwise ring.
    if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    if (ring.size() <= static_cast<std::size_t>(MaxPolygonVertices) && IsConvex(ring)) return {ring};

    // Ear clipping on a counter-clockwise ring: cut off a convex corner whose triangle holds no other point.
    std::vector<std::vector<Vector2>> pieces;
    // Each round removes one point, so a ring of n yields at most n - 2 triangles: six points give
    // four or fewer.
    while (ring.size() > 3)
    {
        const std::size_t n = ring.size();
        bool cut = false;
        for (std::size_t i = 0; i < n && !cut; ++i)
        {
            const Vector2 a = ring[(i + n - 1) % n];
            const Vector2 b = ring[i];
            const Vector2 c = ring[(i + 1) % n];
            const float corner = Cross(a, b, c);
            if (corner < 0.0f) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j)
            {
                // The corner's own three points lie on the triangle's edge and would count as
                // inside it.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !InsideTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            if (corner > 0.0f) pieces.push_back({a, b, c});  // a flat corner just drops its point
            // The scan must stop after this, as n and the indices no longer fit the shortened
            // ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) break;  // self-crossing ring: keep what was cut so far
    }
    // After an early break more than three points are left, and that remainder is discarded.
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0.0f) pieces.push_back(ring);
    return pieces;
}
}  // namespace Engine

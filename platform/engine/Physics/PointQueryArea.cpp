#include "engine/Physics/PointQueryArea.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/FastPaths.h"
#include "engine/Physics/Collider2D.h"

namespace Engine
{
namespace
{
// Shapes are listed in every cell their box comes this close to (world units), so rounding in the cell
// arithmetic can never leave out a shape the tree's own overlap test would meet.
constexpr float CellMargin = 1e-3f;
constexpr int MostCellsPerSide = 16;
// Up to this many shapes every point looks at them all: cheaper than placing them in cells.
constexpr std::size_t FewestGridded = 32;

b2AABB ToB2(float minX, float minY, float maxX, float maxY)
{
    b2AABB box;
    box.lowerBound.Set(minX, minY);
    box.upperBound.Set(maxX, maxY);
    return box;
}

bool Finite(float v)
{
    return std::isfinite(v);
}
}  // namespace

void PointQueryArea::Gather(Bounds2D area, int layerMask)
{
    ++_gatherings;
    // What the last gathering found stays for the comparison; its storage is this one's next time.
    _lastGathered = _gathered;
    _lastArea = _area;
    _lastLayerMask = _layerMask;
    std::swap(_shapes, _lastShapes);
    _gathered = false;
    _sameAsLast = false;
    _shapes.clear();
    _layerMask = layerMask;
    Physics2D::SyncTransforms();
    Physics2D* world = Physics2D::Current();
    if (world == nullptr || !Finite(area.min.x) || !Finite(area.min.y) || !Finite(area.max.x) ||
        !Finite(area.max.y))
        return;
    _area = {area.min.x - Physics2D::PointSlop, area.min.y - Physics2D::PointSlop,
             area.max.x + Physics2D::PointSlop, area.max.y + Physics2D::PointSlop};

    // The tree's own walk, so the shapes come in the order every point query inside the area meets them.
    struct Collector
    {
        const b2BroadPhase* broadPhase;
        std::vector<Shape>* shapes;
        bool QueryCallback(int proxyId)
        {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            const b2AABB& box = broadPhase->GetFatAABB(proxyId);
            auto* collider = reinterpret_cast<Collider2D*>(proxy->fixture->GetUserData().pointer);
            shapes->push_back({proxy->fixture,
                               collider,
                               collider->_layer,
                               {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y}});
            return true;
        }
    };
    const b2BroadPhase& broadPhase = world->box2d().GetContactManager().m_broadPhase;
    Collector collector{&broadPhase, &_shapes};
    broadPhase.Query(&collector, ToB2(_area.minX, _area.minY, _area.maxX, _area.maxY));
    _gathered = true;
    // A pile at rest is gathered again and again with nothing moved: then the cells of the last gathering
    // stand, and so does every answer given from them.
    if (FastPaths::On(FastPaths::Path::AreaReuse))
    {
        _sameAsLast = KeepForms();
        if (_sameAsLast) return;
    }
    else
    {
        _formsKept = false;
    }
    const std::size_t count = _shapes.size();
    _allShapes.resize(count);
    for (std::size_t i = 0; i < count; ++i) _allShapes[i] = static_cast<std::uint32_t>(i);
    _gridded = count >= FewestGridded;
    if (!_gridded) return;

    // Counting sort of the shapes into the cells, each cell's list in gathering order.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(count))), 1, MostCellsPerSide);
    _columns = _rows = side;
    _cellsPerUnitX = static_cast<float>(side) / std::max(_area.maxX - _area.minX, 1e-6f);
    _cellsPerUnitY = static_cast<float>(side) / std::max(_area.maxY - _area.minY, 1e-6f);
    _cellStart.assign(static_cast<std::size_t>(_columns * _rows) + 1, 0);
    auto forEachCell = [&](const Box& box, auto&& visit)
    {
        const int x0 = CellX(box.minX - CellMargin), x1 = CellX(box.maxX + CellMargin);
        const int y0 = CellY(box.minY - CellMargin), y1 = CellY(box.maxY + CellMargin);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) visit(static_cast<std::size_t>(y * _columns + x));
    };
    for (const Shape& shape : _shapes)
        forEachCell(shape.box, [&](std::size_t cell) { ++_cellStart[cell + 1]; });
    for (std::size_t cell = 1; cell < _cellStart.size(); ++cell) _cellStart[cell] += _cellStart[cell - 1];
    _cellShapes.resize(_cellStart.back());
    _cellFill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i)
        forEachCell(_shapes[i].box, [&](std::size_t cell)
                    { _cellShapes[_cellFill[cell]++] = static_cast<std::uint32_t>(i); });
}

PointQueryArea::Box PointQueryArea::PointBox(Vector2 point)
{
    // The box a point query searches with, built the same way.
    const b2AABB searched = ToB2(point.x - Physics2D::PointSlop, point.y - Physics2D::PointSlop,
                                 point.x + Physics2D::PointSlop, point.y + Physics2D::PointSlop);
    return {searched.lowerBound.x, searched.lowerBound.y, searched.upperBound.x, searched.upperBound.y};
}

bool PointQueryArea::Holds(const Box& pointBox) const
{
    return _gathered && pointBox.minX >= _area.minX && pointBox.minY >= _area.minY &&
           pointBox.maxX <= _area.maxX && pointBox.maxY <= _area.maxY;
}

bool PointQueryArea::Holds(Vector2 point) const
{
    return !Finite(point.x) || !Finite(point.y) || Holds(PointBox(point));
}

Collider2D* PointQueryArea::OverlapPoint(Vector2 point) const
{
    if (!Finite(point.x) || !Finite(point.y)) return nullptr;
    const Box pointBox = PointBox(point);
    if (!Holds(pointBox)) return Physics2D::OverlapPoint(point, _layerMask);
    if (!_gridded) return FirstContaining(point, pointBox, _allShapes.data(), _allShapes.size());
    const int x = CellX(pointBox.minX), y = CellY(pointBox.minY);
    if (x != CellX(pointBox.maxX) || y != CellY(pointBox.maxY))
        return FirstContaining(point, pointBox, _allShapes.data(), _allShapes.size());
    const std::size_t cell = static_cast<std::size_t>(y * _columns + x);
    return FirstContaining(point, pointBox, _cellShapes.data() + _cellStart[cell],
                           _cellStart[cell + 1] - _cellStart[cell]);
}

Collider2D* PointQueryArea::FirstContaining(Vector2 point, const Box& pointBox, const std::uint32_t* indices,
                                            std::size_t count) const
{
    // What the point query's callback does with each shape the tree reports for the point's box.
    const b2AABB searched = ToB2(pointBox.minX, pointBox.minY, pointBox.maxX, pointBox.maxY);
    const b2Vec2 p(point.x, point.y);
    const auto mask = static_cast<std::uint32_t>(_layerMask);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Shape& shape = _shapes[indices[i]];
        if (!b2TestOverlap(ToB2(shape.box.minX, shape.box.minY, shape.box.maxX, shape.box.maxY), searched))
            continue;
        if (((mask >> shape.layer) & 1u) == 0 || !shape.fixture->TestPoint(p)) continue;
        return shape.collider;
    }
    return nullptr;
}

void PointQueryArea::FormOf(const b2Fixture& fixture, Form& form)
{
    static_assert(MostFormVertices == b2_maxPolygonVertices);
    // What b2Fixture::TestPoint reads: the body's transform and the shape's own geometry.
    const b2Transform& place = fixture.GetBody()->GetTransform();
    form.place[0] = place.p.x;
    form.place[1] = place.p.y;
    form.place[2] = place.q.s;
    form.place[3] = place.q.c;
    const b2Shape* shape = fixture.GetShape();
    form.type = static_cast<int>(shape->GetType());
    form.radius = shape->m_radius;
    form.count = 0;
    if (form.type == b2Shape::e_circle)
    {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        form.count = 1;
        form.points[0] = circle->m_p.x;
        form.points[1] = circle->m_p.y;
        form.normals[0] = form.normals[1] = 0.0f;
    }
    else if (form.type == b2Shape::e_polygon)
    {
        const auto* polygon = static_cast<const b2PolygonShape*>(shape);
        form.count = std::clamp(polygon->m_count, 0, MostFormVertices);
        for (int i = 0; i < form.count; ++i)
        {
            form.points[2 * i] = polygon->m_vertices[i].x;
            form.points[2 * i + 1] = polygon->m_vertices[i].y;
            form.normals[2 * i] = polygon->m_normals[i].x;
            form.normals[2 * i + 1] = polygon->m_normals[i].y;
        }
    }
    // Edges and chains hold no point: their geometry does not matter to a point test.
}

bool PointQueryArea::SameForm(const Form& a, const Form& b)
{
    // Bit for bit: the answers are a function of exactly these values.
    constexpr std::size_t head = offsetof(Form, points);
    static_assert(head == 7 * sizeof(float), "the head of a form is packed");
    if (std::memcmp(&a, &b, head) != 0) return false;
    const std::size_t used = 2 * static_cast<std::size_t>(a.count) * sizeof(float);
    return std::memcmp(a.points, b.points, used) == 0 && std::memcmp(a.normals, b.normals, used) == 0;
}

bool PointQueryArea::KeepForms()
{
    // The same, bit for bit, as the last gathering: area, mask, and each shape's collider, layer, box in the
    // tree and form, in the same order. The forms are written only from the first difference on.
    const std::size_t count = _shapes.size();
    bool same = _formsKept && _lastGathered && _layerMask == _lastLayerMask &&
                std::memcmp(&_area, &_lastArea, sizeof(Box)) == 0 && _lastShapes.size() == count &&
                _forms.size() == count;
    if (!same) _forms.resize(count);
    _formsKept = true;
    Form form;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Shape& now = _shapes[i];
        FormOf(*now.fixture, form);
        if (same)
        {
            const Shape& then = _lastShapes[i];
            if (now.collider == then.collider && now.layer == then.layer &&
                std::memcmp(&now.box, &then.box, sizeof(Box)) == 0 && SameForm(form, _forms[i]))
                continue;
            same = false;
        }
        _forms[i] = form;
    }
    return same;
}

int PointQueryArea::CellX(float x) const
{
    const float cell = std::floor((x - _area.minX) * _cellsPerUnitX);
    return std::clamp(static_cast<int>(std::clamp(cell, -1.0f, static_cast<float>(_columns))), 0,
                      _columns - 1);
}

int PointQueryArea::CellY(float y) const
{
    const float cell = std::floor((y - _area.minY) * _cellsPerUnitY);
    return std::clamp(static_cast<int>(std::clamp(cell, -1.0f, static_cast<float>(_rows))), 0, _rows - 1);
}
}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/Physics/Bounds2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Vector2.h"

class b2Fixture;

namespace Engine
{
class Collider2D;

/// Many point queries inside one area for the price of one search of the physics world. Gather collects
/// the shapes whose boxes in the world's tree reach into the area, in the order a point query meets them;
/// OverlapPoint then answers exactly what Physics2D::OverlapPoint would, from those shapes alone, as long
/// as nothing in the physics world changes in between (gather again after a step, a move or a new shape).
/// Gathering again reuses the storage, and tells whether it found the very world of the gathering before.
class PointQueryArea
{
public:
    /// Brings the world up to date with the transforms (as any query does) and gathers the shapes near
    /// area; layerMask as OverlapPoint's. A non-finite area gathers nothing: every point is asked of the
    /// world.
    void Gather(Bounds2D area, int layerMask = Physics2D::AllLayers);
    /// Physics2D::OverlapPoint(point, layerMask) as the world stood at Gather. A point outside the gathered
    /// area is asked of the world itself.
    Collider2D* OverlapPoint(Vector2 point) const;
    /// Whether OverlapPoint answers this point from the gathered shapes, not by asking the world.
    bool Holds(Vector2 point) const;
    /// True when this gathering found, for the same area and mask, the same shapes in the same order and
    /// in the same places as the one before it: every point inside the area gets the answer it got then.
    bool sameAsLastGathering() const { return _sameAsLast; }
    /// Grows with every Gather.
    std::uint64_t gatherings() const { return _gatherings; }

private:
    struct Box
    {
        float minX, minY, maxX, maxY;
    };
    struct Shape
    {
        b2Fixture* fixture;
        Collider2D* collider;
        int layer;  // the collider's, as the world has it
        Box box;    // the shape's box in the world's tree
    };
    static constexpr int MostFormVertices = 8;  // the physics engine's most for a polygon
    /// All that a point test of a shape reads: its body's place and its geometry (count points and normals).
    struct Form
    {
        float place[4];  // position x, y; sine, cosine
        int type;
        int count;
        float radius;
        float points[2 * MostFormVertices];
        float normals[2 * MostFormVertices];
    };

    Collider2D* FirstContaining(Vector2 point, const Box& pointBox, const std::uint32_t* indices,
                                std::size_t count) const;
    int CellX(float x) const;
    int CellY(float y) const;
    static Box PointBox(Vector2 point);
    bool Holds(const Box& pointBox) const;
    static void FormOf(const b2Fixture& fixture, Form& form);
    static bool SameForm(const Form& a, const Form& b);
    bool KeepForms();

    bool _gathered = false;
    Box _area{};
    int _layerMask = Physics2D::AllLayers;
    std::vector<Shape> _shapes;
    // The gathering before, to tell whether this one found the same.
    bool _lastGathered = false;
    Box _lastArea{};
    int _lastLayerMask = Physics2D::AllLayers;
    std::vector<Shape> _lastShapes;
    std::vector<Form> _forms;  // by shape, of the newest gathering when _formsKept
    bool _formsKept = false;
    bool _sameAsLast = false;
    std::uint64_t _gatherings = 0;
    // For many shapes, a grid over the area: each cell lists, in gathering order, the shapes whose boxes
    // reach into it.
    bool _gridded = false;
    int _columns = 1;
    int _rows = 1;
    float _cellsPerUnitX = 0.0f;
    float _cellsPerUnitY = 0.0f;
    std::vector<std::uint32_t> _cellStart;  // _columns * _rows + 1 offsets into _cellShapes
    std::vector<std::uint32_t> _cellShapes;
    std::vector<std::uint32_t> _cellFill;
    std::vector<std::uint32_t> _allShapes;  // 0, 1, 2, ...: for a point that straddles cells
};
}  // namespace Engine

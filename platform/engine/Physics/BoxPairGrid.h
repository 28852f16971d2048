#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Engine
{
/// Finds the pairs of axis-aligned boxes that overlap, between two lists or within one, each pair once. The
/// targets are sorted into a uniform grid fitted to them on every call (cells about the size of a target), so
/// the cost follows the number of boxes and of the pairs near each other, not their product. Storage is kept
/// from one call to the next: once the lists stop growing a call allocates nothing.
class BoxPairGrid final
{
public:
    struct Box
    {
        float minX;
        float minY;
        float maxX;
        float maxY;
    };

    /// (probe index, target index) of every probe and target whose boxes overlap or touch, appended to
    /// pairs. With sameList, probes and targets are one list and each pair comes once, smaller index first.
    void Find(std::span<const Box> probes, std::span<const Box> targets, bool sameList,
              std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);

private:
    struct CellRange
    {
        int x0;
        int y0;
        int x1;
        int y1;
    };

    void Fit(std::span<const Box> targets);
    CellRange CellsOf(const Box& box) const;

    float _originX = 0.0f;
    float _originY = 0.0f;
    float _inverseCellWidth = 0.0f;
    float _inverseCellHeight = 0.0f;
    int _columns = 0;
    int _rows = 0;
    std::vector<CellRange> _targetCells;
    std::vector<std::uint32_t>
        _cellStart;  // per cell, the first of its targets in _cellTargets; one extra at the end
    std::vector<std::uint32_t> _cellFill;
    std::vector<std::uint32_t> _cellTargets;
};
}  // namespace Engine

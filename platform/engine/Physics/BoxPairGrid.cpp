/*
 * Pairs up overlapping boxes by laying a grid over the targets and comparing each probe only with
 * targets listed in the cells it covers. Find first has Fit choose the grid and fill the cell
 * lists, then walks the probes through them. Both sides turn coordinates into cells with the same
 * clamped function, which is what makes overlapping boxes meet in a cell.
 */
#include "engine/Physics/BoxPairGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// A grid side holds at most this many cells: boxes spread far apart get larger cells, not more memory.
constexpr int MaxCellsPerSide = 128;

bool Overlap(const BoxPairGrid::Box& a, const BoxPairGrid::Box& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Clamps to 0..count - 1, so a probe beyond the grid uses its edge cells. Clamping keeps the order
// of coordinates, so boxes that overlap still share a cell. The bounds are tested before the cast,
// as converting an out-of-range float to int is undefined.
int Cell(float value, float origin, float inverseSize, int count)
{
    const float at = (value - origin) * inverseSize;
    if (!(at > 0.0f)) return 0;  // NaN lands in the first cell too
    return at >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(at);
}
}  // namespace

BoxPairGrid::CellRange BoxPairGrid::CellsOf(const Box& box) const
{
    return {Cell(box.minX, _originX, _inverseCellWidth, _columns),
            Cell(box.minY, _originY, _inverseCellHeight, _rows),
            Cell(box.maxX, _originX, _inverseCellWidth, _columns),
            Cell(box.maxY, _originY, _inverseCellHeight, _rows)};
}

// Needs at least one target, which Find ensures before calling.
void BoxPairGrid::Fit(std::span<const Box> targets)
{
    Box all = targets.front();
    double sizes = 0.0;
    for (const Box& box : targets)
    {
        all.minX = std::min(all.minX, box.minX);
        all.minY = std::min(all.minY, box.minY);
        all.maxX = std::max(all.maxX, box.maxX);
        all.maxY = std::max(all.maxY, box.maxY);
        sizes += std::max(box.maxX - box.minX, box.maxY - box.minY);
    }
    // The mean of the targets' longer sides; the floor keeps point-like boxes from giving a zero
    // divisor below.
    const float cell = std::max(static_cast<float>(sizes / static_cast<double>(targets.size())), 1e-3f);
    // An extent of 10 with cell 3 wants 4 cells, each 2.5 wide (inverse 0.4). A zero or non-finite
    // extent gets one cell and inverse 0.
    auto side = [cell](float extent, int& count, float& inverse)
    {
        const float wanted = std::isfinite(extent) ? std::ceil(extent / cell) : 1.0f;
        count = std::clamp(static_cast<int>(std::min(wanted, static_cast<float>(MaxCellsPerSide))), 1,
                           MaxCellsPerSide);
        inverse = extent > 0.0f && std::isfinite(extent) ? static_cast<float>(count) / extent : 0.0f;
    };
    _originX = all.minX;
    _originY = all.minY;
    side(all.maxX - all.minX, _columns, _inverseCellWidth);
    side(all.maxY - all.minY, _rows, _inverseCellHeight);

    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    // Counts go one place to the right, so that the running sum turns them into starts: cells
    // holding 2, 0 and 1 targets give 0, 2, 0, 1 and then 0, 2, 2, 3.
    _cellStart.assign(cells + 1, 0);
    _targetCells.resize(targets.size());
    for (std::size_t t = 0; t < targets.size(); ++t)
    {
        const CellRange range = CellsOf(targets[t]);
        _targetCells[t] = range;
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x)
                ++_cellStart[static_cast<std::size_t>(y * _columns + x) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) _cellStart[c + 1] += _cellStart[c];
    // A moving write position per cell, so _cellStart stays intact for Find.
    _cellFill.assign(_cellStart.begin(), _cellStart.end() - 1);
    _cellTargets.resize(_cellStart.back());
    for (std::size_t t = 0; t < targets.size(); ++t)
    {
        const CellRange& range = _targetCells[t];
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x)
                _cellTargets[_cellFill[static_cast<std::size_t>(y * _columns + x)]++] =
                    static_cast<std::uint32_t>(t);
    }
}

void BoxPairGrid::Find(std::span<const Box> probes, std::span<const Box> targets, bool sameList,
                       std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs)
{
    if (probes.empty() || targets.empty()) return;
    Fit(targets);
    for (std::size_t p = 0; p < probes.size(); ++p)
    {
        const Box& probe = probes[p];
        const CellRange range = CellsOf(probe);
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x)
            {
                const std::size_t cell = static_cast<std::size_t>(y * _columns + x);
                for (std::uint32_t i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i)
                {
                    const std::uint32_t t = _cellTargets[i];
                    // Drops a box paired with itself and the mirrored pair, leaving the smaller
                    // index first.
                    if (sameList && t <= p) continue;
                    // A pair sharing several cells is taken in the first of them only.
                    const CellRange& other = _targetCells[t];
                    // With probe columns 1 to 3 and target columns 2 to 5, only x = 2 passes.
                    if (std::max(range.x0, other.x0) != x || std::max(range.y0, other.y0) != y) continue;
                    if (Overlap(probe, targets[t])) pairs.emplace_back(static_cast<std::uint32_t>(p), t);
                }
            }
    }
}
}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

namespace Feature::Core
{
/// Level layout data carried with the gameplay context. Nothing in the simulation reads it yet.
class LevelData
{
public:
    /// One row of the level grid: a cell content (see LevelCellInfo) per column.
    class InnerColumns
    {
    public:
        const std::vector<uint8_t>& Column() const { return _column; }

    private:
        std::vector<uint8_t> _column;
    };

    int32_t Duration() const { return _duration; }
    float CellSize() const { return _cellSize; }
    float CoinSpawnMinTime() const { return _coinSpawnMinTime; }
    float CoinSpawnMaxTime() const { return _coinSpawnMaxTime; }
    bool IsChestFeatureEnabled() const { return _isChestFeatureEnabled; }
    float ChestSpawnMinTime() const { return _chestSpawnMinTime; }
    float ChestSpawnMaxTime() const { return _chestSpawnMaxTime; }
    float ChestDespawnTime() const { return _chestDespawnTime; }
    const std::vector<InnerColumns>& Rows() const { return _rows; }

private:
    int32_t _duration = 0;
    float _cellSize = 3.0f;
    float _coinSpawnMinTime = 0.0f;
    float _coinSpawnMaxTime = 0.0f;
    bool _isChestFeatureEnabled = true;
    float _chestSpawnMinTime = 0.0f;
    float _chestSpawnMaxTime = 0.0f;
    float _chestDespawnTime = 0.0f;
    std::vector<InnerColumns> _rows;
};
}  // namespace Feature::Core

#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Shape and cell contents of the grid that LevelData::Rows describes.
struct LevelCellInfo
{
    static constexpr int32_t Rows = 4;
    static constexpr int32_t Columns = 7;
    static constexpr uint8_t WallCellContent = 1;
    static constexpr uint8_t EmptyCellContent = 0;
};
}  // namespace Feature::Core

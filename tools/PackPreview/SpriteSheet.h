#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace Tools
{
/// Draws every sprite file given into one PNG, each rasterised the way the game does it (SVG at the drawn
/// size), on a checker board so transparency shows.
class SpriteSheet
{
public:
    /// cell: edge of one cell in pixels. Returns false (with the reason on err) when a file cannot be read.
    static bool Write(const std::filesystem::path& output, const std::vector<std::filesystem::path>& files,
                      int cell, std::ostream& err);
};
}  // namespace Tools

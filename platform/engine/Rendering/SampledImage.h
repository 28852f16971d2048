#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

struct SDL_Surface;

namespace Engine
{
/// A texture's pixels kept for drawing it turned and scaled straight into a 32-bit ARGB or RGB surface:
/// premultiplied, each copy ringed by one clear pixel so that sampling needs no edge tests, with halved
/// copies so that a small drawing is sampled from pixels near its own size. A copy is turned, scaled and
/// blended in one pass over the pixels it covers: no scratch surface, nothing allocated per draw.
class SampledImage
{
public:
    /// How one copy lands on the target.
    struct Placement
    {
        /// The unturned rectangle's size, in the units it is turned in, and the point it turns about
        /// (relative to its top left).
        float width = 0.0f, height = 0.0f;
        SDL_FPoint pivot{};
        /// Clockwise, in degrees.
        double angle = 0.0;
        /// When above 0, only the rectangle shrunk by this much on every side is drawn, with hard edges (the
        /// renderer's turn leaves out its image's outer half pixel); else its edges fade out over a texel.
        float inset = 0.0f;
        bool flipHorizontal = false;
        bool flipVertical = false;
        /// Colour and opacity multiplied in, 255 for none.
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        /// Where the target's pixels lie in those units: the centre of target pixel (x, y) is at
        /// (originX + (x + 0.5) * stepX, originY + (y + 0.5) * stepY) from the rectangle's top left.
        double originX = 0.0, originY = 0.0, stepX = 1.0, stepY = 1.0;
        /// The target pixels the copy may touch.
        SDL_Rect area{};
    };

    /// width x height ARGB8888 pixels (not premultiplied), rows pitch bytes apart.
    SampledImage(const std::uint32_t* argb, int width, int height, int pitch);

    bool empty() const { return _levels.empty(); }
    /// The memory the pixels take, every copy counted.
    std::size_t bytes() const;

    /// Blends the image as placed onto target (ARGB8888 or RGB888, locked if it must be), sampled
    /// bilinearly from the smallest copy at least as large as the drawn size.
    void Draw(SDL_Surface& target, const Placement& placement) const;

private:
    struct Level
    {
        int width = 0, height = 0;
        /// (width + 2) x (height + 2) premultiplied ARGB pixels, the outer ring clear.
        std::vector<std::uint32_t> pixels;
        int stride() const { return width + 2; }
    };

    static Level Halve(const Level& level);
    const Level& LevelFor(float drawnWidth, float drawnHeight) const;

    std::vector<Level> _levels;
};
}  // namespace Engine

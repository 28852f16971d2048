/*
 * Draws an image turned, scaled, flipped and tinted onto a 32-bit surface in software. The
 * constructor premultiplies the pixels by their alpha and builds a chain of ever smaller copies,
 * each inside a ring of clear texels. Draw picks the copy nearest above the drawn size, finds the
 * target pixels the turned rectangle can touch, and maps each row back into the copy. Along a row
 * it steps in fixed point, blends four neighbouring texels and lays the result over the target.
 * The ring softens the edges and lets the four reads go past the image without a special case.
 */
#include "engine/Rendering/SampledImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Selects two channels with 8 empty bits above each, so one multiplication serves both.
constexpr std::uint32_t RedBlue = 0x00FF00FFu;

/// a and b mixed as (256 - weight) : weight, two channels per multiply. No channel can carry into the next:
/// each product stays below 2^16.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    // Channels 200 and 100 at weight 64 give (200 * 192 + 100 * 64) >> 8 = 175. Weight 0 returns a
    // unchanged.
    const std::uint32_t redBlue = (((a & RedBlue) * keep + (b & RedBlue) * weight) >> 8) & RedBlue;
    // These channels were moved down by 8 bits and the weights sum to 256, so the products already
    // stand in their final place and need masking only.
    const std::uint32_t alphaGreen = (((a >> 8) & RedBlue) * keep + ((b >> 8) & RedBlue) * weight) & ~RedBlue;
    return redBlue | alphaGreen;
}

/// Narrows [first, last) to the x at which start + step * (x - from) lies in [low, high).
void Narrow(double start, double step, double low, double high, int from, int& first, int& last)
{
    // With no movement along the row, either the whole range qualifies or none of it; last = first
    // marks it empty.
    if (std::abs(step) < 1e-12)
    {
        if (start < low || start >= high) last = first;
        return;
    }
    // k steps from the start: low <= start + step * k < high.
    const double a = (low - start) / step, b = (high - start) / step;
    // A negative step reverses the inequalities, so the excluded high bound decides the entry.
    // Start -3, step 2 and range [0, 10) give k from 2 up to but not including 7; start 9, step -2
    // gives k from 0 up to but not including 5.
    const double enter = step > 0.0 ? std::ceil(a) : std::floor(b) + 1.0;
    const double leave = step > 0.0 ? std::ceil(b) : std::floor(a) + 1.0;
    first = std::max(first, from + static_cast<int>(std::max(enter, -1e9)));
    last = std::min(last, from + static_cast<int>(std::min(leave, 1e9)));
}
}  // namespace

SampledImage::SampledImage(const std::uint32_t* argb, int width, int height, int pitch)
{
    // Leaves the list of levels without an entry, which Draw must rule out before it asks
    // LevelFor.
    if (argb == nullptr || width <= 0 || height <= 0) return;
    Level level;
    level.width = width;
    level.height = height;
    level.pixels.assign(static_cast<std::size_t>(level.stride()) * static_cast<std::size_t>(height + 2), 0u);
    for (int y = 0; y < height; ++y)
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const Uint8*>(argb) +
                                                                 static_cast<std::ptrdiff_t>(y) * pitch);
        // Skips the ring's top row and left column, which stay zero from the assign above.
        std::uint32_t* out = level.pixels.data() + static_cast<std::size_t>(y + 1) * level.stride() + 1;
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Divides by 255 with rounding, so alpha 255 keeps a channel exactly and alpha 0
            // clears it: a fully transparent pixel becomes plain 0, whatever colour it held.
            const auto times = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
            out[x] =
                a << 24 | times((p >> 16) & 0xFFu) << 16 | times((p >> 8) & 0xFFu) << 8 | times(p & 0xFFu);
        }
    }
    // The full size is level 0. Halving goes on until neither side exceeds 2: 5x3 is followed by
    // 3x2 and 2x1.
    _levels.push_back(std::move(level));
    while (_levels.back().width > 2 || _levels.back().height > 2) _levels.push_back(Halve(_levels.back()));
}

std::size_t SampledImage::bytes() const
{
    std::size_t total = 0;
    for (const Level& level : _levels) total += level.pixels.size() * sizeof(std::uint32_t);
    return total;
}

SampledImage::Level SampledImage::Halve(const Level& from)
{
    Level level;
    // Rounded up so that an odd last column or row still has a texel of its own.
    level.width = (from.width + 1) / 2;
    level.height = (from.height + 1) / 2;
    level.pixels.assign(static_cast<std::size_t>(level.stride()) * static_cast<std::size_t>(level.height + 2),
                        0u);
    // Reads past the right or bottom edge repeat the last texel. Reading the clear ring instead
    // would fade the edge further at every level.
    const auto at = [&from](int x, int y)
    {
        return from.pixels[static_cast<std::size_t>(std::min(y, from.height - 1) + 1) * from.stride() +
                           static_cast<std::size_t>(std::min(x, from.width - 1) + 1)];
    };
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
        {
            const std::uint32_t p[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                        at(2 * x + 1, 2 * y + 1)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8)
            {
                // Starting at 2 rounds the division by 4: 10, 10, 11 and 11 give 44 >> 2 = 11. As
                // the colours are premultiplied, clear texels add no colour of their own to the
                // mean.
                std::uint32_t sum = 2;
                for (const std::uint32_t v : p) sum += (v >> shift) & 0xFFu;
                mean |= (sum >> 2) << shift;
            }
            level.pixels[static_cast<std::size_t>(y + 1) * level.stride() + static_cast<std::size_t>(x + 1)] =
                mean;
        }
    return level;
}

// Returns the smallest level still at least as large as the drawing in both directions, so
// sampling shrinks it by less than about two on one axis. With sides 100, 50 and 25, a drawing of
// 40 uses 50; one larger than the image uses level 0. Needs at least one level.
const SampledImage::Level& SampledImage::LevelFor(float drawnWidth, float drawnHeight) const
{
    std::size_t index = 0;
    while (index + 1 < _levels.size() && static_cast<float>(_levels[index + 1].width) >= drawnWidth &&
           static_cast<float>(_levels[index + 1].height) >= drawnHeight)
        ++index;
    return _levels[index];
}

void SampledImage::Draw(SDL_Surface& target, const Placement& placement) const
{
    const Placement& p = placement;
    // The comparisons are written negated so that NaN fails them as well, and one infinite or NaN
    // term is enough to make the sum non-finite.
    if (empty() || p.a == 0 || !(p.width > 0.0f && p.height > 0.0f) || !(p.stepX > 0.0 && p.stepY > 0.0) ||
        !std::isfinite(p.angle + p.pivot.x + p.pivot.y + p.originX + p.originY + p.stepX + p.stepY))
        return;
    // stepX and stepY are the distance covered by one target pixel, so a width of 10 with a step
    // of 0.25 is drawn 40 pixels wide.
    const Level& level =
        LevelFor(static_cast<float>(p.width / p.stepX), static_cast<float>(p.height / p.stepY));
    const double radians = p.angle * (M_PI / 180.0);
    const double cosine = std::cos(radians), sine = std::sin(radians);

    // The target pixels the turned rectangle (and the soft rim sampling gives it) can touch.
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    const SDL_FPoint corners[4] = {{0.0f, 0.0f}, {p.width, 0.0f}, {0.0f, p.height}, {p.width, p.height}};
    for (const auto& [x, y] : corners)
    {
        const double dx = x - p.pivot.x, dy = y - p.pivot.y;
        const double turnedX = p.pivot.x + cosine * dx - sine * dy,
                     turnedY = p.pivot.y + sine * dx + cosine * dy;
        left = std::min(left, (turnedX - p.originX) / p.stepX);
        right = std::max(right, (turnedX - p.originX) / p.stepX);
        top = std::min(top, (turnedY - p.originY) / p.stepY);
        bottom = std::max(bottom, (turnedY - p.originY) / p.stepY);
    }
    SDL_Rect area{0, 0, target.w, target.h};
    if (!SDL_IntersectRect(&area, &p.area, &area)) return;
    const int fromX = std::max(area.x, static_cast<int>(std::floor(left)) - 2);
    const int toX = std::min(area.x + area.w, static_cast<int>(std::ceil(right)) + 2);
    const int fromY = std::max(area.y, static_cast<int>(std::floor(top)) - 2);
    const int toY = std::min(area.y + area.h, static_cast<int>(std::ceil(bottom)) + 2);
    if (fromX >= toX || fromY >= toY) return;

    // A target pixel's centre maps back into the unturned rectangle by the opposite turn about the pivot, is
    // mirrored there if flipped, and is scaled into the level, whose texel i has its centre at i + 1 (past
    // the clear ring). Every step along a row moves the sample by a fixed amount.
    const double levelX = level.width / static_cast<double>(p.width);
    const double levelY = level.height / static_cast<double>(p.height);
    const double mirrorX = p.flipHorizontal ? -1.0 : 1.0, mirrorY = p.flipVertical ? -1.0 : 1.0;
    // This is where the pivot falls in the level; a flip measures it from the opposite side. The
    // 0.5 puts pixel centres on texel centres: unturned at scale 1 and origin 0, pixel 0 samples
    // 0.5 + 0.5 = 1, the first texel inside the ring.
    const double offsetU = (p.flipHorizontal ? p.width - p.pivot.x : p.pivot.x) * levelX + 0.5;
    const double offsetV = (p.flipVertical ? p.height - p.pivot.y : p.pivot.y) * levelY + 0.5;
    const auto sampleAt = [&](int x, int y, double& u, double& v)
    {
        const double dx = p.originX + (x + 0.5) * p.stepX - p.pivot.x;
        const double dy = p.originY + (y + 0.5) * p.stepY - p.pivot.y;
        u = (cosine * dx + sine * dy) * mirrorX * levelX + offsetU;
        v = (cosine * dy - sine * dx) * mirrorY * levelY + offsetV;
    };
    const double stepUX = cosine * p.stepX * mirrorX * levelX, stepVX = -sine * p.stepX * mirrorY * levelY;
    // Inside the clear ring's outer edge; with an inset, inside the rectangle cut by it.
    const double lowU = p.inset > 0.0f ? p.inset * levelX + 0.5 : 0.0;
    const double lowV = p.inset > 0.0f ? p.inset * levelY + 0.5 : 0.0;
    // Without an inset, u stays below width + 1, so the left texel of a pair is at most column
    // width and its right neighbour is still in the ring.
    const double highU = p.inset > 0.0f ? (p.width - p.inset) * levelX + 0.5 : level.width + 1.0;
    const double highV = p.inset > 0.0f ? (p.height - p.inset) * levelY + 0.5 : level.height + 1.0;

    // Stretches 255 to 256 so that the later shift by 8 leaves full opacity exact; 127 stays 127.
    const std::uint32_t alphaScale = p.a + (p.a >> 7u);
    // Includes the opacity in each colour's scale. A channel of 255 yields alphaScale itself and
    // smaller ones no more than that, which keeps the tinted colour within its alpha.
    const auto tint = [alphaScale](std::uint8_t channel) { return (channel * alphaScale + 127u) / 255u; };
    const std::uint32_t redScale = tint(p.r), greenScale = tint(p.g), blueScale = tint(p.b);
    const std::uint32_t* texels = level.pixels.data();
    const int stride = level.stride();
    const bool locked = SDL_MUSTLOCK(&target) != 0;
    if (locked && SDL_LockSurface(&target) != 0) return;
    for (int y = fromY; y < toY; ++y)
    {
        double u = 0.0, v = 0.0;
        sampleAt(fromX, y, u, v);
        int first = fromX, last = toX;
        // Both coordinates must be in range, so the second call narrows what the first left.
        Narrow(u, stepUX, lowU, highU, fromX, first, last);
        Narrow(v, stepVX, lowV, highV, fromX, first, last);
        if (first >= last) continue;
        // Computed afresh for each row from the narrowed start, so rounding in the fixed-point
        // steps cannot build up from row to row.
        sampleAt(first, y, u, v);
        // 65536 stands for one texel: the upper 16 bits are the texel's index and the lower 16 the
        // fraction.
        auto fixedU = static_cast<std::int32_t>(std::lround(u * 65536.0));
        auto fixedV = static_cast<std::int32_t>(std::lround(v * 65536.0));
        const auto fixedStepU = static_cast<std::int32_t>(std::lround(stepUX * 65536.0));
        const auto fixedStepV = static_cast<std::int32_t>(std::lround(stepVX * 65536.0));
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = first; x < last; ++x, fixedU += fixedStepU, fixedV += fixedStepV)
        {
            const std::int32_t column = fixedU >> 16, row = fixedV >> 16;
            // Rounded steps can drift slightly from the range Narrow computed, up to 1/32 texel
            // over 4096 pixels, so the index is checked again. The unsigned cast turns a negative
            // index into a huge one, and one comparison covers both ends.
            if (static_cast<std::uint32_t>(column) > static_cast<std::uint32_t>(level.width) ||
                static_cast<std::uint32_t>(row) > static_cast<std::uint32_t>(level.height))
                continue;
            const std::uint32_t* at = texels + static_cast<std::ptrdiff_t>(row) * stride + column;
            const std::uint32_t topLeft = at[0], topRight = at[1], lowLeft = at[stride],
                                lowRight = at[stride + 1];
            if ((topLeft | topRight | lowLeft | lowRight) == 0) continue;
            // The top 8 bits of the fraction become the weight: u = 1.25 is 81920, which gives
            // column 1 and weight 64.
            const auto across = static_cast<std::uint32_t>(fixedU >> 8) & 0xFFu;
            const auto down = static_cast<std::uint32_t>(fixedV >> 8) & 0xFFu;
            const std::uint32_t sample =
                Mix(Mix(topLeft, topRight, across), Mix(lowLeft, lowRight, across), down);
            // Premultiplied: every channel is at most the alpha, so the sum below stays within a byte.
            const std::uint32_t alpha = ((sample >> 24) * alphaScale) >> 8;
            if (alpha == 0) continue;
            const std::uint32_t colour = alpha << 24 | (((sample >> 16) & 0xFFu) * redScale >> 8) << 16 |
                                         (((sample >> 8) & 0xFFu) * greenScale >> 8) << 8 |
                                         ((sample & 0xFFu) * blueScale >> 8);
            const std::uint32_t behind = out[x];
            // An alpha of 255 leaves a weight of 1, which the shift reduces to nothing, so opaque
            // pixels replace the target. With alpha 128, a colour of 128 over 200 gives 128 + 100
            // = 228.
            const std::uint32_t keep = 256 - alpha;
            out[x] = colour + ((((behind & RedBlue) * keep) >> 8) & RedBlue) +
                     ((((behind >> 8) & RedBlue) * keep) & ~RedBlue);
        }
    }
    if (locked) SDL_UnlockSurface(&target);
}
}  // namespace Engine

// A copy drawn from kept pixels blends as SDL's alpha blend does, in either window format.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "engine/Rendering/SampledImage.h"

namespace
{
using Engine::SampledImage;

// One blend to try. Both colours are packed with blue in the lowest byte, while the tint comes as
// separate channels.
struct Blend
{
    const char* name;
    std::uint32_t texel;      // ARGB, not premultiplied
    std::uint8_t r, g, b, a;  // tint and fade
    std::uint32_t behind;     // RGB
};

/// SDL's blend: the texel tinted and faded, then mixed by its alpha over what is behind.
std::uint32_t Expected(const Blend& blend)
{
    // Integer division drops fractions at each step. For "half seen", alpha is 128 and red is (200
    // * 128 + 10 * 127) / 255 = 105. For "faint", 3 * 40 / 255 is 0, which leaves the background
    // as it was.
    const int alpha = static_cast<int>(blend.texel >> 24) * blend.a / 255;
    std::uint32_t out = 0;
    // Blue first, to match channel 0 at bit 0.
    const int tints[3] = {blend.b, blend.g, blend.r};
    for (int channel = 0; channel < 3; ++channel)
    {
        const int shift = channel * 8;
        const int colour = static_cast<int>((blend.texel >> shift) & 0xFFu) * tints[channel] / 255;
        const int behind = static_cast<int>((blend.behind >> shift) & 0xFFu);
        out |= static_cast<std::uint32_t>((colour * alpha + behind * (255 - alpha)) / 255) << shift;
    }
    return out;
}

TEST(SampledImageTest, BlendsLikeTheRenderersAlphaBlendInEitherWindowFormat)
{
    // clang-format off
    const Blend cases[] = {
        {"opaque", 0xFFC86432u, 255, 255, 255, 255, 0x0A141Eu},
        {"clear", 0x00C86432u, 255, 255, 255, 255, 0x0A141Eu},
        {"half seen", 0x80C86432u, 255, 255, 255, 255, 0x0A141Eu},
        {"tinted and faded", 0xFFFFFFFFu, 255, 128, 0, 128, 0x808080u},
        {"bright over bright", 0xC0FFFFFFu, 255, 255, 255, 255, 0xFFFFFFu},
        {"faint", 0x03FF00FFu, 255, 255, 255, 40, 0x00FF00u},
    };
    // clang-format on
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const Blend& blend : cases)
        {
            SCOPED_TRACE(std::string(blend.name) + " onto " + SDL_GetPixelFormatName(format));
            // One colour throughout, so whichever texels are sampled, the result depends on the
            // blend alone.
            const std::uint32_t texels[16] = {blend.texel, blend.texel, blend.texel, blend.texel,
                                              blend.texel, blend.texel, blend.texel, blend.texel,
                                              blend.texel, blend.texel, blend.texel, blend.texel,
                                              blend.texel, blend.texel, blend.texel, blend.texel};
            const SampledImage image(texels, 4, 4, 16);
            SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
            ASSERT_NE(target, nullptr);
            // SDL_FillRect takes a pixel already in the surface's format. Both formats keep RGB in
            // the same low 24 bits, so one value serves for both.
            SDL_FillRect(target, nullptr, 0xFF000000u | blend.behind);
            SampledImage::Placement placement;
            placement.width = 4.0f;
            placement.height = 4.0f;
            placement.originX = -2.0;
            placement.originY = -2.0;
            placement.area = {0, 0, 8, 8};
            placement.r = blend.r;
            placement.g = blend.g;
            placement.b = blend.b;
            placement.a = blend.a;
            image.Draw(*target, placement);
            const auto pixel = [target](int x, int y) {
                // The pitch is in bytes, hence the division by 4 for 32-bit pixels. The mask drops
                // the top byte, which is alpha in one format and unused in the other.
                return static_cast<const std::uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] &
                       0xFFFFFFu;
            };
            // Inside, every channel within a step or two of the renderer's rounding; outside, untouched.
            const std::uint32_t expected = Expected(blend);
            // Compared channel by channel, because a single step in red would change the packed
            // value by 65536.
            for (int shift = 0; shift < 24; shift += 8)
                EXPECT_NEAR(static_cast<int>((pixel(3, 4) >> shift) & 0xFFu),
                            static_cast<int>((expected >> shift) & 0xFFu), 2)
                    << "channel at bit " << shift;
            // Only "opaque" gets here. With alpha 255 and a full tint the divisions leave no
            // remainder, so the result must be exactly 0xC86432.
            if ((blend.texel >> 24) == 0xFFu && blend.a == 255 && blend.r == 255)
            {
                EXPECT_EQ(pixel(3, 4), expected);
            }
            EXPECT_EQ(pixel(0, 0), blend.behind);
            EXPECT_EQ(pixel(7, 7), blend.behind);
            // The surface is a raw pointer freed once per round. The EXPECT checks above carry on
            // after a failure and still reach this line; an ASSERT among them would return early
            // and leak it.
            SDL_FreeSurface(target);
        }
}
}  // namespace

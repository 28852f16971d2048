/*
 * A plain RGBA value with byte conversion, tinting and comparison. The constructor and the product
 * store what they are given without clamping; a channel is forced into range only when ToByte
 * converts it.
 */
#pragma once

#include <cstdint>

namespace Engine
{
/// A colour with straight (not premultiplied) alpha, every channel in [0, 1].
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }

    /// From 0..255 channels.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// Channel as 0..255, clamped and rounded.
    static constexpr std::uint8_t ToByte(float channel)
    {
        const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        // The cast truncates, so adding 0.5 first rounds to the nearest byte: 0.5 becomes 127.5 +
        // 0.5 = 128. A channel made by FromBytes returns to the same byte.
        return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
    }

    /// Component-wise product (tinting).
    friend constexpr Color operator*(Color x, Color y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color x, Color y)
    {
        // Exact float comparison: colours that convert to the same bytes can still be unequal.
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};
}  // namespace Engine

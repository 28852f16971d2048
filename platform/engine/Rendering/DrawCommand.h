#pragma once

#include <cstdint>

namespace Engine
{
class Object;
class Sprite;
class Text;

/// One thing to draw this frame, worked out in the output's own space: pixels of the Screen with the origin
/// at the top left and y down, which is how the SDL renderer addresses its target.
struct DrawCommand
{
    enum class Kind : std::uint8_t
    {
        /// A sprite, or a plain rectangle when sprite is nullptr.
        Quad,
        /// A UI label laid out inside the rectangle.
        Text,
    };

    Kind kind = Kind::Quad;
    const Sprite* sprite = nullptr;
    const Text* text = nullptr;
    /// Destination rectangle before rotation.
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    /// Clockwise on screen, degrees, about the rectangle's centre.
    float angle = 0.0f;
    bool flipHorizontal = false;
    bool flipVertical = false;
    /// Part of the image used, from its left edge (0..1): the rest is cut off, not squeezed.
    float sourceWidthFraction = 1.0f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    /// For text: output pixels per canvas unit (font sizes are in canvas units).
    float textScale = 1.0f;
    /// A particle: seen for a moment, turned differently in every frame.
    bool particle = false;
    /// The component that asked for it.
    const Object* source = nullptr;
};
}  // namespace Engine

#pragma once

#include "engine/Vector2.h"

namespace Engine
{
/// An axis-aligned rectangle given by its minimum corner and size. Which way y points depends on the space
/// (screen pixels and world units both have y up in this engine).
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xMinimum, float yMinimum, float w, float h)
        : x(xMinimum), y(yMinimum), width(w), height(h)
    {
    }

    static constexpr Rect MinMaxRect(float xMinimum, float yMinimum, float xMaximum, float yMaximum)
    {
        return {xMinimum, yMinimum, xMaximum - xMinimum, yMaximum - yMinimum};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Minimum edges inclusive, maximum edges exclusive, so neighbouring rectangles never both contain a
    /// point.
    constexpr bool Contains(Vector2 p) const
    {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};
}  // namespace Engine

#pragma once

#include <string>

#include "engine/Vector2.h"

namespace Orvane::SafeArea
{
/// Insets from the four sides of a rectangle, in screen pixels or canvas units depending on the source.
struct SafeAreaOffsets
{
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    constexpr SafeAreaOffsets() = default;
    constexpr SafeAreaOffsets(float leftInset, float rightInset, float bottomInset, float topInset)
        : left(leftInset), right(rightInset), bottom(bottomInset), top(topInset)
    {
    }

    /// Left and right scaled by v.x, bottom and top by v.y.
    friend constexpr SafeAreaOffsets operator*(const SafeAreaOffsets& offsets, Engine::Vector2 v)
    {
        return {offsets.left * v.x, offsets.right * v.x, offsets.bottom * v.y, offsets.top * v.y};
    }

    /// False when any inset is not a number; infinite insets count as valid.
    bool IsValid() const;

    /// "(left: 1 right: 2 bottom: 3 top: 4", floats in their shortest exact form.
    std::string ToString() const;
};
}  // namespace Orvane::SafeArea

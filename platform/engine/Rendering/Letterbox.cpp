/*
 * Converts device insets into layout pixels after taking off the part the bars already cover.
 */
#include "engine/Rendering/Letterbox.h"

#include <algorithm>

namespace Engine
{
Rect Letterbox::SafeArea(Vector2 view, Vector2 layout, const Insets& insets)
{
    if (view.x <= 0.0f || view.y <= 0.0f || layout.x <= 0.0f || layout.y <= 0.0f)
        return {0.0f, 0.0f, layout.x, layout.y};
    // View units per layout pixel, and the bars on each side, in view units.
    const float scale = std::min(view.x / layout.x, view.y / layout.y);
    const float barX = (view.x - layout.x * scale) * 0.5f;
    const float barY = (view.y - layout.y * scale) * 0.5f;
    // For a 2400x1000 view and a 1600x800 layout, scale is 1.25 and barX 200, so a left inset of
    // 250 becomes 50 / 1.25 = 40.
    const auto intoLayout = [scale](float inset, float bar) { return std::max(inset - bar, 0.0f) / scale; };
    const float left = std::min(intoLayout(insets.left, barX), layout.x);
    // Limited to what the left side leaves, so the width cannot go negative.
    const float right = std::min(intoLayout(insets.right, barX), layout.x - left);
    const float bottom = std::min(intoLayout(insets.bottom, barY), layout.y);
    const float top = std::min(intoLayout(insets.top, barY), layout.y - bottom);
    return {left, bottom, layout.x - left - right, layout.y - bottom - top};
}
}  // namespace Engine

/*
 * Turns the screen's safe area into four edge insets in pixels, then scales them with one factor
 * per axis. Nothing is cached, so each call sees the current screen.
 */
#include "SafeAreaModule/Utils.h"

#include <algorithm>

#include "engine/Rendering/Rect.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"

namespace Orvane::SafeArea
{
SafeAreaOffsets Utils::GetSafeAreaOffsets()
{
    const Engine::Rect area = Engine::Screen::safeArea();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // On a screen 1000 wide, an area at x 40 with width 900 gives left 40 and right 60.
    return {area.x, std::max(width - (area.x + area.width), 0.0f), area.y,
            std::max(height - (area.y + area.height), 0.0f)};
}

SafeAreaOffsets Utils::GetScaledSafeAreaOffsets(const Engine::Canvas& rootCanvas,
                                                const Engine::Transform& transform)
{
    const SafeAreaOffsets offsets = GetSafeAreaOffsets();
    const Engine::Vector3 canvasScale = rootCanvas.transform()->lossyScale();
    const Engine::Vector3 scale = transform.lossyScale();
    const float factor = rootCanvas.scaleFactor();
    // With equal canvas and transform scales and a scale factor of 2, 88 pixels become 44 units.
    const float fx = scale.x / canvasScale.x / factor;
    const float fy = scale.y / canvasScale.y / factor;
    return offsets * Engine::Vector2(fx, fy);
}
}  // namespace Orvane::SafeArea

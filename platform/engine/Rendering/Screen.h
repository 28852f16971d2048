#pragma once

#include "engine/Rendering/Rect.h"
#include "engine/Rendering/ScreenOrientation.h"

namespace Engine
{
/// The device screen the game lays itself out for, in pixels. On the desktop and in headless runs it is the
/// phone screen being stood in for (1080 x 1920 portrait, 420 dpi, the whole screen safe), whatever size the
/// window has: the window shows it scaled. Tests and drivers may set every value; each Runtime starts on
/// these defaults.
class Screen
{
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 420.0f;

    static int width();
    static int height();
    /// Dots per inch of the physical screen.
    static float dpi();
    /// The part of the screen clear of notches, rounded corners and system bars: pixels, origin at the
    /// bottom left, y up.
    static Rect safeArea();
    static ScreenOrientation orientation();

    /// Sizes below 1 pixel are raised to 1. The safe area becomes the whole new screen.
    static void SetResolution(int width, int height);
    /// Values <= 0 are ignored.
    static void SetDpi(float dotsPerInch);
    /// Taken as given (the device reports it; it may reach past the screen's edges).
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation orientation);
};
}  // namespace Engine

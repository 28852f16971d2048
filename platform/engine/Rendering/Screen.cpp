/*
 * Holds the device screen's values in one record per Runtime and hands them out by value. The
 * getters and setters all reach that record through State(), so a value that was set is what the
 * next read returns. SetResolution also replaces the safe area, so a custom one has to be set
 * after the resolution, not before it.
 */
#include "engine/Rendering/Screen.h"

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct ScreenState
{
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth),
                  static_cast<float>(Screen::DefaultHeight)};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State()
{
    return Runtime::Owned<ScreenState>();
}
}  // namespace

const char* ToString(ScreenOrientation orientation)
{
    switch (orientation)
    {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
    }
    return "Unknown";
}

int Screen::width()
{
    return State().width;
}
int Screen::height()
{
    return State().height;
}
float Screen::dpi()
{
    return State().dpi;
}
Rect Screen::safeArea()
{
    return State().safeArea;
}
ScreenOrientation Screen::orientation()
{
    return State().orientation;
}

void Screen::SetResolution(int width, int height)
{
    // Raised to 1 before the safe area is derived from it: SetResolution(0, 1920) gives a screen
    // and a safe area of 1 x 1920.
    State().width = width < 1 ? 1 : width;
    State().height = height < 1 ? 1 : height;
    State().safeArea =
        Rect(0.0f, 0.0f, static_cast<float>(State().width), static_cast<float>(State().height));
}

void Screen::SetDpi(float dotsPerInch)
{
    // NaN fails this comparison too, so the old value stays.
    if (dotsPerInch > 0.0f) State().dpi = dotsPerInch;
}

void Screen::SetSafeArea(Rect area)
{
    State().safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation orientation)
{
    State().orientation = orientation;
}
}  // namespace Engine

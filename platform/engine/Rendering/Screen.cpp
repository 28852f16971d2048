#include "engine/Rendering/Screen.h"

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

ScreenState g_screen;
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
    return g_screen.width;
}
int Screen::height()
{
    return g_screen.height;
}
float Screen::dpi()
{
    return g_screen.dpi;
}
Rect Screen::safeArea()
{
    return g_screen.safeArea;
}
ScreenOrientation Screen::orientation()
{
    return g_screen.orientation;
}

void Screen::SetResolution(int width, int height)
{
    g_screen.width = width < 1 ? 1 : width;
    g_screen.height = height < 1 ? 1 : height;
    g_screen.safeArea =
        Rect(0.0f, 0.0f, static_cast<float>(g_screen.width), static_cast<float>(g_screen.height));
}

void Screen::SetDpi(float dotsPerInch)
{
    if (dotsPerInch > 0.0f) g_screen.dpi = dotsPerInch;
}

void Screen::SetSafeArea(Rect area)
{
    g_screen.safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation orientation)
{
    g_screen.orientation = orientation;
}
void Screen::Reset()
{
    g_screen = ScreenState{};
}
}  // namespace Engine

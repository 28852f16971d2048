#pragma once

namespace Engine
{
/// How the device is held; the numbers are the ones stored settings and logs use.
enum class ScreenOrientation
{
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

/// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight".
const char* ToString(ScreenOrientation orientation);
}  // namespace Engine

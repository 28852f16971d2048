#pragma once

#include "SafeAreaModule/SafeAreaOffsets.h"

namespace Engine
{
class Canvas;
class Transform;
}  // namespace Engine

namespace Orvane::SafeArea
{
/// Reads the screen's safe area as insets from the screen's edges.
class Utils
{
public:
    Utils() = delete;

    /// Screen pixels. Right and top never go below 0 (a safe area reaching past the screen insets nothing);
    /// left and bottom are the safe area's own corner as reported.
    static SafeAreaOffsets GetSafeAreaOffsets();
    /// The same insets in the units of transform's space below rootCanvas: pixels divided by the canvas's
    /// scale factor and by the scale between the canvas and the transform. A zero scale gives insets that
    /// are not numbers or infinite; callers check IsValid().
    static SafeAreaOffsets GetScaledSafeAreaOffsets(const Engine::Canvas& rootCanvas,
                                                    const Engine::Transform& transform);
};
}  // namespace Orvane::SafeArea

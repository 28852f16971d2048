#pragma once

#include "engine/Input/TouchPhase.h"
#include "engine/Vector2.h"

namespace Engine
{
/// One finger on the screen during the current frame. Positions are Screen pixels with the origin at the
/// bottom left corner and y growing upwards, as phones report touches (not the top-left, y-down convention
/// of desktop windows).
struct Touch
{
    /// Stable while the finger stays down; a new press may reuse a lifted finger's id.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Movement since the last frame, pixels.
    Vector2 deltaPosition;
};
}  // namespace Engine

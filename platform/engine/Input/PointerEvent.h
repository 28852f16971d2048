#pragma once

#include "engine/Vector2.h"

namespace Engine
{
/// A raw change of a finger (or the mouse standing in for one), before it is turned into a frame's touch.
struct PointerEvent
{
    enum class Action
    {
        Press,
        Move,
        Release,
        Cancel,
    };

    Action action = Action::Press;
    /// Screen pixels, origin bottom left, y up.
    Vector2 position;
    int fingerId = 0;
};
}  // namespace Engine

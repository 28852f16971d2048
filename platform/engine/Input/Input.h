#pragma once

#include <vector>

#include "engine/Input/PointerEvent.h"
#include "engine/Input/Touch.h"

namespace Engine
{
/// The touches of the current frame. Pointer events (from the window's mouse, a script or a test) queue up
/// and are turned into touches at the start of each frame, before anything else runs:
///  - a press starts a touch (Began); a release ends it (Ended), a cancel cancels it (Cancelled); the touch
///    is gone in the frame after;
///  - moves while down make the touch Moved when its position changed, else it is Stationary;
///  - one finger changes state at most once per frame: a press and a release queued for the same frame
///    give Began in one frame and Ended in the next, so no tap is ever lost;
///  - events that make no sense (a release with no finger down, a second press) are dropped.
/// Touches are listed in the order their fingers went down. Touches, queue and script are cleared when the
/// Runtime shuts down; events queued before a Runtime exists wait for its first frame.
class Input
{
public:
    static int touchCount();
    /// Throws std::out_of_range for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    /// Queues an event for the next frame.
    static void Push(const PointerEvent& event);
    static void Press(Vector2 position, int fingerId = 0);
    static void Move(Vector2 position, int fingerId = 0);
    static void Release(Vector2 position, int fingerId = 0);
    static void Cancel(int fingerId = 0);

    /// Queues a press of the Escape key (the back button of a phone) for the next frame.
    static void PushEscape();
    /// True during the one frame after Escape was pressed.
    static bool escapePressed();

    /// Plays back a recording: frames[0] is queued at the start of the next frame, frames[1] at the one
    /// after, and so on (an empty entry is a frame with no events). Replaces a script still running.
    static void Script(std::vector<std::vector<PointerEvent>> frames);
    /// Frames of the script not yet queued.
    static int scriptFramesLeft();

    /// Turns the queued events into this frame's touches. The frame loop does this at the start of every
    /// frame (once any input has been queued or read); call it yourself only without a Runtime.
    static void BeginFrame();
};
}  // namespace Engine

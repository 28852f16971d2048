#pragma once

namespace Engine
{
/// Where a touch is in its life during the current frame.
enum class TouchPhase
{
    /// The finger went down this frame.
    Began = 0,
    /// The finger is down and moved since the last frame.
    Moved = 1,
    /// The finger is down and did not move since the last frame.
    Stationary = 2,
    /// The finger was lifted this frame (the touch is gone next frame).
    Ended = 3,
    /// The system took the touch away this frame (the touch is gone next frame).
    Cancelled = 4,
};
}  // namespace Engine

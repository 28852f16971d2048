#pragma once

namespace Tasks
{
/// The frame phases a coroutine can wait for. The engine runs them in the order
/// FixedUpdate (zero or more times), Update, LateUpdate once per rendered frame.
enum class PlayerLoopTiming
{
    FixedUpdate = 0,
    Update = 1,
    LateUpdate = 2,
};
}  // namespace Tasks

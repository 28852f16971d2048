#pragma once

#include <cstddef>
#include <memory>

namespace Tweening
{
namespace Detail
{
struct TweenState;
}

/// Advances every live tween. The engine calls Update once per frame in the update phase, after the tasks.
class TweenRunner
{
public:
    /// Advances each tween that was live when the call began by `deltaTime` seconds; tweens started during
    /// the call (by a setter or an awaiter) first move on the next call.
    static void Update(float deltaTime);
    /// Kills every tween without setting end values; their awaiters are cancelled. For test isolation and
    /// shutdown.
    static void Clear();
    /// Tweens that have not ended.
    static std::size_t ActiveCount();

    /// Registers a new tween; used by To().
    static void Add(std::shared_ptr<Detail::TweenState> state);
};
}  // namespace Tweening

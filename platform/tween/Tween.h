#pragma once

#include <functional>
#include <memory>

#include "tasks/Task.h"
#include "tween/Ease.h"

namespace Tweening
{
namespace Detail
{
struct TweenState;
}

/// A handle to a running animation of one float. Copies refer to the same tween; a default handle refers
/// to none (inactive, and its task is already complete).
class Tween
{
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state);

    /// Stops the tween where it stands: its awaiters are cancelled (OperationCanceledException), since what
    /// waits for the end of an animation must not go on as if it had ended. With `complete` it sets the end
    /// value first and its awaiters complete normally. Does nothing on a tween that has ended.
    void Kill(bool complete = false);
    bool IsActive() const;
    /// Completes when the tween reaches its end (or is killed with `complete`); is cancelled when it is
    /// killed short of its end. If the setter throws, the tween stops and the task fails with that exception.
    Tasks::Task<void> ToTask() const;

private:
    std::shared_ptr<Detail::TweenState> _state;
};

/// Animates a float from `from` to `to` over `durationSeconds` of TweenRunner::Update time. The setter gets
/// `from` at once, inside this call; each Update then advances the tween by its delta and sets the eased
/// value, and the Update that reaches the duration sets exactly `to` and ends the tween. A duration of 0 or
/// less sets `to` at once and returns an ended tween.
Tween To(std::function<void(float)> setter, float from, float to, float durationSeconds,
         Ease ease = Ease::Linear);
}  // namespace Tweening

#pragma once

#include <functional>

#include "tasks/TaskCompletionSource.h"
#include "tween/Ease.h"

namespace Tweening::Detail
{
struct TweenState
{
    std::function<void(float)> setter;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;  // seconds
    float elapsed = 0.0f;   // seconds
    Ease ease = Ease::Linear;
    bool active = true;
    bool awaited = false;  // ToTask was called; a setter failure then goes to the awaiter
    Tasks::TaskCompletionSource<void> completion;

    /// Ends the tween and completes its awaiters; does nothing if it has ended already.
    void Finish();
    /// Ends the tween short of its end: its awaiters are cancelled. Does nothing if it has ended already.
    void Cancel();
};
}  // namespace Tweening::Detail

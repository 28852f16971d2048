/*
 * Creates tweens and lets their handles stop or await them. To() builds a shared state, sets the
 * start value and registers the state with TweenRunner, which advances it from then on. Handles
 * share that state, and its end goes through a completion source that resumes awaiters.
 */
#include "tween/Tween.h"

#include <stdexcept>

#include "tween/Detail/TweenState.h"
#include "tween/TweenRunner.h"

namespace Tweening
{
namespace Detail
{
void TweenState::Finish()
{
    // Cleared first because TrySetResult resumes awaiters inside the call; one that calls Kill or
    // IsActive must already see an ended tween.
    active = false;
    completion.TrySetResult();
}

void TweenState::Cancel()
{
    active = false;
    completion.TrySetCanceled();
}
}  // namespace Detail

Tween::Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

void Tween::Kill(bool complete)
{
    if (_state == nullptr || !_state->active) return;
    if (complete)
    {
        try
        {
            _state->setter(_state->to);
        }
        catch (...)
        {
            _state->Finish();
            throw;
        }
        _state->Finish();
        return;
    }
    _state->Cancel();
}

bool Tween::IsActive() const
{
    return _state != nullptr && _state->active;
}

Tasks::Task<void> Tween::ToTask() const
{
    if (_state == nullptr) return Tasks::CompletedTask();
    // Tells the runner that a setter failure belongs to the task, so it is not also reported as
    // unobserved. The flag is never reset.
    _state->awaited = true;
    return _state->completion.GetTask();
}

Tween To(std::function<void(float)> setter, float from, float to, float durationSeconds, Ease ease)
{
    if (!setter) throw std::invalid_argument("Tweening.To: the setter is empty");
    Evaluate(ease, 0.0f);  // rejects an unknown ease here rather than on the first Update
    auto state = std::make_shared<Detail::TweenState>();
    state->setter = std::move(setter);
    state->from = from;
    state->to = to;
    state->duration = durationSeconds;
    state->ease = ease;
    if (durationSeconds <= 0.0f)
    {
        state->setter(to);
        state->Finish();
        return Tween(std::move(state));
    }
    // Runs before registration, so if the setter throws, the exception reaches the caller and the
    // runner holds nothing.
    state->setter(from);
    TweenRunner::Add(state);
    return Tween(std::move(state));
}
}  // namespace Tweening

#include "tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "tasks/UnobservedExceptions.h"
#include "tween/Detail/TweenState.h"

namespace Tweening
{
namespace
{
std::vector<std::shared_ptr<Detail::TweenState>>& Tweens()
{
    // Never destroyed: a tween handle held by a static object may still be used during exit.
    static auto* tweens = new std::vector<std::shared_ptr<Detail::TweenState>>();
    return *tweens;
}

void Fail(Detail::TweenState& state, std::exception_ptr exception)
{
    state.active = false;
    // Nobody waits for the tween: the failure would go unseen, so it goes to the task library's handler.
    if (!state.awaited) Tasks::ReportUnobservedException(exception);
    state.completion.TrySetException(exception);
}
}  // namespace

void TweenRunner::Update(float deltaTime)
{
    auto& tweens = Tweens();
    const std::size_t count = tweens.size();
    // Re-read the size: a setter or an awaiter may Clear the runner.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i)
    {
        std::shared_ptr<Detail::TweenState> state = tweens[i];  // an awaiter may drop the last handle
        if (!state->active) continue;
        state->elapsed += deltaTime;
        const bool ended = state->elapsed >= state->duration;
        const float value = ended ? state->to
                                  : state->from + (state->to - state->from) *
                                                      Evaluate(state->ease, state->elapsed / state->duration);
        try
        {
            state->setter(value);
        }
        catch (...)
        {
            Fail(*state, std::current_exception());
            continue;
        }
        if (ended) state->Finish();
    }
    std::erase_if(tweens, [](const auto& state) { return !state->active; });
}

void TweenRunner::Clear()
{
    // Move the list out first: completing an awaiter may start new tweens, which stay registered.
    std::vector<std::shared_ptr<Detail::TweenState>> tweens;
    tweens.swap(Tweens());
    for (const auto& state : tweens) state->Cancel();
}

std::size_t TweenRunner::ActiveCount()
{
    const auto& tweens = Tweens();
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& state) { return state->active; }));
}

void TweenRunner::Add(std::shared_ptr<Detail::TweenState> state)
{
    Tweens().push_back(std::move(state));
}
}  // namespace Tweening

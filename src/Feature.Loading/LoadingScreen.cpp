#include "Feature.Loading/LoadingScreen.h"

#include <utility>

#include "engine/ObjectRemap.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "tasks/CancellationTokenRegistration.h"

namespace Feature::Loading
{
void LoadingScreen::Awake()
{
    SetAlpha(0.0f);
    SetCanvasEnabled(false);
}

void LoadingScreen::OnDestroy()
{
    // Ends a running fade so its awaiters do not wait for a cover that is gone; they are cancelled.
    _fade.Kill();
}

Tasks::Task<void> LoadingScreen::Show(Tasks::CancellationToken token)
{
    SetAlpha(0.0f);
    SetCanvasEnabled(true);
    return Fade(0.0f, 1.0f, showTime, std::move(token));
}

Tasks::Task<void> LoadingScreen::Hide(Tasks::CancellationToken token)
{
    SetAlpha(1.0f);
    Engine::ObjectRef<Engine::Canvas> canvas = _canvas;
    // A fade that is killed (a Show started meanwhile) cancels this wait, so the cover that Show has just
    // switched on stays on.
    co_await Fade(1.0f, 0.0f, hideTime, token);
    // Read through the handle: the cover may have been destroyed during the fade.
    if (canvas)
    {
        canvas->SetEnabled(false);
    }
}

Tasks::Task<void> LoadingScreen::Fade(float from, float to, float duration, Tasks::CancellationToken token)
{
    _fade.Kill();
    token.ThrowIfCancellationRequested();
    Engine::ObjectRef<Engine::CanvasGroup> group = _canvasGroup;
    Tweening::Tween fade = Tweening::To(
        [group](float alpha)
        {
            if (group)
            {
                group->SetAlpha(alpha);
            }
        },
        from, to, duration);
    _fade = fade;
    Tasks::CancellationTokenRegistration registration = token.Register([fade]() mutable { fade.Kill(); });
    // Killed (by the token, a new fade or the cover's end), the fade's task is cancelled, and so is this.
    co_await fade.ToTask();
}

void LoadingScreen::SetAlpha(float alpha) const
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(alpha);
    }
}

void LoadingScreen::SetCanvasEnabled(bool enabled) const
{
    if (Engine::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(enabled);
    }
}

void LoadingScreen::RemapReferences(const Engine::ObjectRemap& remap)
{
    _canvasGroup = remap.Map(_canvasGroup.Get());
    _canvas = remap.Map(_canvas.Get());
}
}  // namespace Feature::Loading

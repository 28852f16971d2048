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
    // Ends a running fade so its awaiters go on instead of waiting for a cover that is gone.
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
    co_await fade.ToTask();
    // A killed fade completes normally; a cancelled one must not let the transition go on as if shown.
    token.ThrowIfCancellationRequested();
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

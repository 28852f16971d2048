#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"
#include "tween/Tween.h"

namespace Feature::Loading
{
/// The full-screen cover shown during root transitions. Invisible and out of the way (canvas off) until
/// shown; Show fades it in, Hide fades it out and switches the canvas off again.
class LoadingScreen final : public Engine::Component
{
public:
    /// Defaults of the fade durations, seconds.
    static constexpr float DefaultShowTime = 0.3f;
    static constexpr float DefaultHideTime = 0.3f;

    LoadingScreen() = default;
    /// A copy does not share the original's running fade.
    LoadingScreen(const LoadingScreen& other)
        : Component(other),
          showTime(other.showTime),
          hideTime(other.hideTime),
          _canvasGroup(other._canvasGroup),
          _canvas(other._canvas)
    {
    }

    /// Fades the opacity from 0 to 1 over showTime with the canvas on; always starts from 0. Cancelling
    /// the token stops the fade where it stands and fails the task with OperationCanceledException.
    Tasks::Task<void> Show(Tasks::CancellationToken token);
    /// Fades the opacity from 1 to 0 over hideTime, then switches the canvas off. Cancelling the token, or a
    /// Show that starts meanwhile, stops the fade where it stands (the canvas stays on) and fails the task
    /// with OperationCanceledException.
    Tasks::Task<void> Hide(Tasks::CancellationToken token);

    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    void SetCanvas(Engine::Canvas* canvas) { _canvas = canvas; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Fade durations, seconds; editable on the template.
    float showTime = DefaultShowTime;
    float hideTime = DefaultHideTime;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Tasks::Task<void> Fade(float from, float to, float duration, Tasks::CancellationToken token);
    void SetAlpha(float alpha) const;
    void SetCanvasEnabled(bool enabled) const;

    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::Canvas> _canvas;
    Tweening::Tween _fade;
};
}  // namespace Feature::Loading

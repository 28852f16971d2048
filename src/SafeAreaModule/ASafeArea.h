#pragma once

#include "SafeAreaModule/SafeAreaOffsets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/DrivenRectTransformTracker.h"

namespace Engine
{
class RectTransform;
}  // namespace Engine

namespace Orvane::SafeArea
{
class CanvasChangeDetector;

/// Keeps a UI rectangle clear of the screen's notches and bars. Each side can follow the safe area with a
/// least inset and an extra inset (canvas units); a side that does not follow gets no inset. The layout is
/// worked out when the component is enabled and again in the frame after its root canvas reports a change.
/// Under no canvas it waits, looking for one every frame.
class ASafeArea : public Engine::Component
{
public:
    ~ASafeArea() override = default;

    /// Requests a new layout in the next frame.
    void SetDirty() { m_isDirty = true; }

    /// The last valid insets, canvas units.
    const SafeAreaOffsets& Offset() const { return m_offset; }
    Engine::Canvas* RootCanvas() const { return m_rootCanvas.Get(); }

    // Per-side settings, set in the layout. Insets are canvas units.
    bool m_hasLeftSafeArea = false;
    float m_minLeftMargin = 0.0f;
    float m_addLeftMargin = 0.0f;
    bool m_hasRightSafeArea = false;
    float m_minRightMargin = 0.0f;
    float m_addRightMargin = 0.0f;
    bool m_hasBottomSafeArea = false;
    float m_minBottomMargin = 0.0f;
    float m_addBottomMargin = 0.0f;
    bool m_hasTopSafeArea = false;
    float m_minTopMargin = 0.0f;
    float m_addTopMargin = 0.0f;

protected:
    ASafeArea() = default;
    /// Copies the per-side settings only; the copy finds its own canvas when it wakes.
    ASafeArea(const ASafeArea& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Puts the rectangle in the shape the layout expects (once per enabling).
    virtual void Prepare() = 0;
    /// Records which rectangle properties this component drives.
    virtual void UpdateLayoutTracker() = 0;
    /// Applies m_offset to the rectangle.
    virtual void UpdateAnchors() = 0;

    void CalculateOffsets();
    void UpdateLayout();

    Engine::RectTransform* m_rectTransform = nullptr;
    Engine::ObjectRef<Engine::Canvas> m_rootCanvas;
    SafeAreaOffsets m_offset;
    Engine::DrivenRectTransformTracker m_tracker;
    Engine::ObjectRef<CanvasChangeDetector> changeDetector;
    bool m_isDirty = false;

private:
    /// Takes the root canvas above and its detector; false when there is no canvas above.
    bool FindRootCanvas();
    void Subscribe();
    void Unsubscribe();

    Engine::Event<>::HandlerId m_changeHandler = 0;
};
}  // namespace Orvane::SafeArea

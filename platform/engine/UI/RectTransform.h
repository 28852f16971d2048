#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Rendering/Rect.h"
#include "engine/UI/DrivenTransformProperties.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class Canvas;

/// The layout rectangle of a UI object, kept beside its Transform. Sizes and positions are in the units of
/// the parent rectangle (canvas units: screen pixels divided by the canvas's scale factor).
///
/// The rectangle hangs from two anchor points given as fractions of the parent rectangle (anchorMin,
/// anchorMax; equal anchors pin a point, different ones stretch with the parent). Its corners are offset
/// from the anchors by offsetMin (bottom left) and offsetMax (top right); the same placement reads as
/// sizeDelta (size beyond the anchors' span) and anchoredPosition (pivot relative to the anchors' point):
///   offsetMin = anchoredPosition - sizeDelta * pivot,  offsetMax = anchoredPosition + sizeDelta * (1 -
///   pivot).
///
/// The layout owns the Transform's local x and y: UpdateLayout() puts the transform's origin at the pivot.
/// Local scale and rotation stay the Transform's and apply about the pivot. A rectangle without a parent
/// rectangle (the root canvas) is placed by its canvas.
class RectTransform final : public Component
{
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }
    /// The point the rectangle is placed, scaled and rotated about, as fractions of its size.
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    Vector2 offsetMin() const;
    /// Moves the bottom-left corner, keeping the top-right one.
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    /// Moves the top-right corner, keeping the bottom-left one.
    void SetOffsetMax(Vector2 offset);

    /// The rectangle in its own local space (origin at the pivot), in canvas units.
    Rect rect() const;
    /// The parent's RectTransform, or nullptr.
    RectTransform* parentRect() const;

    /// Places the Transform's local x and y at the pivot for the current anchors, of this rectangle and of
    /// every rectangle above it (their layout is what this one hangs from).
    void UpdateLayout();
    /// World corners after UpdateLayout: bottom left, top left, top right, bottom right. For a screen-space
    /// overlay canvas world space is the screen in pixels; for a camera canvas it is the camera's world.
    std::array<Vector3, 4> GetWorldCorners();
    /// Bounding box of the world corners.
    Rect worldRect();
    /// Corners in screen pixels (origin bottom left, y up), same order as GetWorldCorners.
    std::array<Vector2, 4> GetScreenCorners();
    /// Bounding box of the screen corners.
    Rect screenRect();

    /// Properties a layout component owns, and which component (see DrivenRectTransformTracker).
    DrivenTransformProperties drivenProperties() const { return _driven; }
    const Object* drivenBy() const { return _drivenBy; }
    void SetDriven(const Object* driver, DrivenTransformProperties properties);

    /// Asks for the layout to be worked out again before it is next drawn or hit-tested. Layout is
    /// recomputed every frame, so this only counts the request (layoutRebuildCount).
    void MarkLayoutForRebuild() { ++_rebuildRequests; }
    std::uint64_t layoutRebuildCount() const { return _rebuildRequests; }

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    DrivenTransformProperties _driven = DrivenTransformProperties::None;
    const Object* _drivenBy = nullptr;
    std::uint64_t _rebuildRequests = 0;
};
}  // namespace Engine

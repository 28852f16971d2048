#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rendering/Camera.h"

namespace Engine
{
class Camera;
class Graphic;
class RectTransform;

enum class RenderMode
{
    /// Drawn over everything, in screen pixels.
    ScreenSpaceOverlay = 0,
    /// Placed in front of a camera (worldCamera, else the main camera) and covering its view.
    ScreenSpaceCamera = 1,
};

/// The root of a piece of UI: the Images and Texts below it are drawn, and hit-tested for buttons, with it.
/// A root canvas (one with no canvas above it) covers the screen: its RectTransform is sized to the screen in
/// canvas units (pixels / scaleFactor) and its Transform placed and scaled to match. Root canvases are drawn
/// after the world, camera canvases before overlay ones, then by sortingOrder (higher on top), then in the
/// order they were enabled; inside a canvas, later objects in the hierarchy are on top. A nested canvas is
/// drawn with its root; switching a canvas off hides everything below it.
class Canvas final : public Component
{
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    /// Enabled canvases on active objects (nested ones included), in enabling order.
    static const std::vector<Canvas*>& active();
    /// Enabled root canvases on active objects in drawing order (bottom first).
    static std::vector<Canvas*> SortedRootCanvases();

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    /// Distance in front of the camera of a camera canvas, world units.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Screen pixels per canvas unit; values <= 0 are ignored. 1 unless set.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    /// The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    /// The camera a camera canvas stands in front of (worldCamera, else Camera::main()); nullptr for an
    /// overlay canvas, or a camera canvas with no camera (which then acts as an overlay).
    Camera* placementCamera() const;

    /// The enabled graphics this canvas draws, bottom first: its object and the active objects below it in
    /// hierarchy order, skipping branches under a disabled canvas.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    /// Sizes and places a root canvas over the screen (see the class comment); nothing for a nested one.
    void PlaceRoot();

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    std::uint64_t _enableSequence = 0;
};
}  // namespace Engine

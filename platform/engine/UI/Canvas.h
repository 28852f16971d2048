#pragma once

#include <cstdint>
#include <string>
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
    /// A rectangle in the world placed by its own Transform (labels and bars over units), one canvas unit
    /// being one world unit before scaling. Drawn with the world's sprites, sorted as a renderer by its
    /// sorting layer and order, and seen through worldCamera, else the main camera.
    WorldSpace = 2,
};

/// The root of a piece of UI: the Images and Texts below it are drawn, and hit-tested for buttons, with it.
/// A screen-space root canvas (one with no canvas above it) covers the screen: its RectTransform is sized to
/// the screen in canvas units (pixels / scaleFactor) and its Transform placed and scaled to match. Screen
/// canvases are drawn after the world, camera canvases before overlay ones, then by sortingOrder (higher on
/// top), then in the order they were enabled; inside a canvas, later objects in the hierarchy are on top.
/// World-space canvases are drawn among the world's renderers (see RenderMode::WorldSpace). A nested canvas
/// is drawn with its root; switching a canvas off hides everything below it.
class Canvas final : public Component
{
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    /// Enabled canvases on active objects (nested ones included), in enabling order.
    static const std::vector<Canvas*>& active();
    /// Enabled screen-space root canvases on active objects in drawing order (bottom first).
    static std::vector<Canvas*> SortedRootCanvases();
    /// Enabled world-space root canvases on active objects, in enabling order.
    static std::vector<Canvas*> WorldRootCanvases();

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    /// Distance in front of the camera of a camera canvas, world units.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    /// For a world-space canvas: the sorting layer it is drawn on among the world's renderers.
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Screen pixels per canvas unit; values <= 0 are ignored. 1 unless set.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    /// The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    /// The camera a camera or world-space canvas is seen through (worldCamera, else Camera::main()); nullptr
    /// for an overlay canvas, or a camera canvas with no camera (which then acts as an overlay).
    Camera* placementCamera() const;

    /// The enabled graphics this canvas draws, bottom first: its object and the active objects below it in
    /// hierarchy order, skipping branches under a disabled canvas.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    /// Sizes and places a screen-space root canvas over the screen (see the class comment); nothing for a
    /// nested or world-space one. Runs at the start of every frame and whenever the layout is worked out,
    /// so choose the render mode before the first frame: a screen placement is not undone by switching to
    /// world space.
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
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    std::uint64_t _enableSequence = 0;
    // isRootCanvas as of GameObject::lineChanges() == _rootCountedAt: the search of the parents for another
    // canvas is made again only when something changed on the line of parents.
    mutable std::uint64_t _rootCountedAt = static_cast<std::uint64_t>(-1);
    mutable bool _rootCached = false;
};
}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine
{
class Camera;
class DrawList;

/// Base of the components that draw into the world (sprites, particles). World renderers are drawn back
/// to front by sorting layer (SortingLayer table), then order in layer, then distance from the camera
/// (greater z first), then creation order. Switching the component off (SetEnabled(false)) hides it.
class Renderer : public Component
{
public:
    /// Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& active();

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    /// A name missing from the SortingLayer table draws on "Default" (the renderer logs it once per name).
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// Position of the layer in the SortingLayer table; that of "Default" for an unknown name.
    int sortingLayerValue() const;
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Adds this renderer's quads to the frame as seen by camera.
    virtual void AppendDraws(DrawList& list, const Camera& camera) const = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};
}  // namespace Engine

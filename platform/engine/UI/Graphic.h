#pragma once

#include "engine/Component.h"
#include "engine/Rendering/Color.h"

namespace Engine
{
class Canvas;
class DrawList;
class RectTransform;

/// Base of the UI components that draw inside their RectTransform (Image, Text). Drawn with the nearest
/// canvas above; hit by touches when raycastTarget is on and every canvas group above lets raycasts through.
class Graphic : public Component
{
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* rectTransform() const;
    /// The nearest enabled canvas at or above this object, or nullptr.
    Canvas* canvas() const;
    /// color.a times the canvas groups' alpha.
    float EffectiveAlpha() const;
    /// The colour drawn: color with EffectiveAlpha, tinted while a button on this object is pressed.
    Color DrawnColor() const;

    /// Adds this graphic's draws to the frame (its screen corners are already laid out).
    virtual void AppendDraws(DrawList& list) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};
}  // namespace Engine

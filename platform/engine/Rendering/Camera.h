#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/Ray.h"
#include "engine/Rendering/Rect.h"
#include "engine/Vector3.h"

namespace Engine
{
/// An orthographic camera looking along +z from its transform's world position (it does not roll: its
/// rotation is not used). It shows orthographicSize world units above and below its position; the visible
/// width follows from the aspect of its pixel rectangle.
///
/// Screen points are pixels of Screen with the origin at the bottom left and y up; their z is the distance
/// along the view axis from the camera (world z minus camera z). Screen <-> world conversions are exact
/// inverses up to float rounding.
class Camera final : public Component
{
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    /// The enabled camera on an active object tagged "MainCamera" (the first such by depth, then by
    /// enabling order); without one, the enabled camera with the lowest depth; nullptr when there is none.
    static Camera* main();
    /// Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    /// Half the visible height, world units; values <= 0 are ignored. 5 unless set.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight);

    /// Colour the frame is cleared with.
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// Viewport as fractions of the screen (0..1, origin bottom left); the whole screen unless set.
    Rect rect() const { return _rect; }
    void SetRect(Rect normalizedViewport) { _rect = normalizedViewport; }
    /// The viewport in screen pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    /// Width over height of the viewport.
    float aspect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;

    /// Lower depth is chosen first as the main camera when none is tagged.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Distance of the near plane in front of the camera, world units (ray origins lie on it).
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }

    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// WorldToScreenPoint with the camera's place, viewport and scale read once, for many points in a row
    /// (valid while none of them and the screen size changes); gives the same values bit for bit.
    struct ScreenMapping
    {
        Vector3 eye;
        float centreX = 0.0f;
        float centreY = 0.0f;
        float pixelsPerUnit = 1.0f;

        Vector3 ToScreen(Vector3 world) const
        {
            return {centreX + (world.x - eye.x) * pixelsPerUnit, centreY + (world.y - eye.y) * pixelsPerUnit,
                    world.z - eye.z};
        }
    };
    ScreenMapping screenMapping() const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    /// A ray from the near plane through the screen point, along the view axis (+z).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    /// The world rectangle the camera shows (at any z).
    Rect worldRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    float _nearClipPlane = 0.3f;
};
}  // namespace Engine

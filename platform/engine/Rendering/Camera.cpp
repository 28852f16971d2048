/*
 * Keeps the list of enabled cameras and converts between world units and screen pixels. OnEnable
 * and OnDisable maintain the list that main() searches. The conversions start from pixelRect() and
 * pixelsPerUnit(), which are worked out anew at each call, so a change of viewport, screen size or
 * orthographic size takes effect at once.
 */
#include "engine/Rendering/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Engine
{
namespace
{
struct CameraList
{
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& Registry()
{
    return Runtime::Owned<CameraList>().cameras;
}
}  // namespace

Camera* Camera::main()
{
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* camera : Registry())
    {
        // The strict comparison lets the camera enabled earlier win when depths are equal.
        if (camera->CompareTag(MainCameraTag) && (tagged == nullptr || camera->_depth < tagged->_depth))
            tagged = camera;
        if (lowest == nullptr || camera->_depth < lowest->_depth) lowest = camera;
    }
    return tagged != nullptr ? tagged : lowest;
}

const std::vector<Camera*>& Camera::allCameras()
{
    return Registry();
}

void Camera::OnEnable()
{
    auto& cameras = Registry();
    // The search keeps a camera from being listed twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable()
{
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::SetOrthographicSize(float halfHeight)
{
    if (halfHeight > 0.0f) _orthographicSize = halfHeight;
}

Rect Camera::pixelRect() const
{
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::aspect() const
{
    const Rect r = pixelRect();
    // A viewport with no height counts as square instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::pixelsPerUnit() const
{
    // A viewport 1080 pixels high at size 5 gives 1080 / 10 = 108 pixels per unit.
    return pixelRect().height / (2.0f * _orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    return screenMapping().ToScreen(worldPoint);
}

Camera::ScreenMapping Camera::screenMapping() const
{
    const Rect r = pixelRect();
    ScreenMapping mapping;
    mapping.eye = transform()->position();
    mapping.centreX = r.x + r.width * 0.5f;
    mapping.centreY = r.y + r.height * 0.5f;
    mapping.pixelsPerUnit = pixelsPerUnit();
    return mapping;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    const Vector3 eye = transform()->position();
    const Rect r = pixelRect();
    const float ppu = pixelsPerUnit();
    // Undoes ScreenMapping::ToScreen: at 108 pixels per unit in a 1920 wide viewport, x = 1068
    // lies (1068 - 960) / 108 = 1 unit right of the camera.
    return {eye.x + (screenPoint.x - r.x - r.width * 0.5f) / ppu,
            eye.y + (screenPoint.y - r.y - r.height * 0.5f) / ppu, eye.z + screenPoint.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const
{
    Ray ray;
    // A screen point's z is a distance from the camera, so this puts the origin on the near plane.
    ray.origin = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, _nearClipPlane));
    ray.direction = Vector3(0.0f, 0.0f, 1.0f);
    return ray;
}

Rect Camera::worldRect() const
{
    const Rect r = pixelRect();
    const Vector3 min = ScreenToWorldPoint(Vector3(r.x, r.y, 0.0f));
    const Vector3 max = ScreenToWorldPoint(Vector3(r.xMax(), r.yMax(), 0.0f));
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}
}  // namespace Engine

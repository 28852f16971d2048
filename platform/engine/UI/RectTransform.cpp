/*
 * Works out a UI rectangle's size and place from its anchors, pivot, position and size delta.
 * rect() resolves sizes up the parent chain, and UpdateLayout writes positions into the Transforms
 * from the root down. The corner methods build on both: world corners first, then screen corners
 * through the canvas's camera, then bounding boxes. No result is cached, so each query walks the
 * chain again.
 */
#include "engine/UI/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"

namespace Engine
{
Vector2 RectTransform::offsetMin() const
{
    // With position 10, size 100 and pivot 0.5 on one axis this is 10 - 50 = -40, and offsetMax is
    // 60.
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vector2 RectTransform::offsetMax() const
{
    return _anchoredPosition + _sizeDelta * (Vector2(1.0f, 1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // The size shrinks by delta and the position moves by the share that leaves offsetMax alone.
    // From offsets -40 and 60 (position 10, size 100, pivot 0.5), a new minimum of -20 gives delta
    // 20, size 80 and position 20, so the maximum is still 20 + 40 = 60.
    const Vector2 delta = offset - offsetMin();
    _sizeDelta -= delta;
    _anchoredPosition += delta * (Vector2(1.0f, 1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 delta = offset - offsetMax();
    _sizeDelta += delta;
    // The growth below the pivot is delta * pivot, so moving the position by as much leaves
    // offsetMin unchanged.
    _anchoredPosition += delta * _pivot;
}

RectTransform* RectTransform::parentRect() const
{
    // Only the direct parent is asked: a plain object in between ends the chain, and this
    // rectangle then counts as a root.
    const GameObject* parent = gameObject() != nullptr ? gameObject()->ParentObject() : nullptr;
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const
{
    Vector2 size = _sizeDelta;
    if (const RectTransform* parent = parentRect())
    {
        const Rect p = parent->rect();
        // Equal anchors add nothing. Anchors 0.25 and 0.75 in a parent 800 wide add 400, so a size
        // delta of 20 gives 420.
        size += Vector2(p.width, p.height) * (_anchorMax - _anchorMin);
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::UpdateLayout()
{
    RectTransform* parent = parentRect();
    if (parent == nullptr)
    {
        if (Canvas* canvas = GetComponent<Canvas>()) canvas->PlaceRoot();
        return;
    }
    // Parents go first, so the Transforms that the world corners pass through are in place when
    // this returns.
    parent->UpdateLayout();
    const Rect p = parent->rect();
    const Vector2 anchorPoint(_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                              _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y);
    // The parent's origin is its own pivot, hence the start at its minimum corner: -400 + 800 *
    // 0.25 + 10 = -190 for a centred parent 800 wide, both anchors at 0.25 and position 10.
    const Vector2 local = p.min() + p.size() * anchorPoint + _anchoredPosition;
    const Vector3 current = transform()->localPosition();
    // Written only on a change, and with z kept, as the layout owns just x and y.
    if (current.x != local.x || current.y != local.y)
        transform()->SetLocalPosition(Vector3(local.x, local.y, current.z));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners()
{
    UpdateLayout();
    const Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)),
            t->TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
            t->TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)),
            t->TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

namespace
{
template <class V>
Rect Bounds(const std::array<V, 4>& corners)
{
    // Seeded from a corner, not from zero, so the box is not stretched to the origin.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const V& c : corners)
    {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}
}  // namespace

Rect RectTransform::worldRect()
{
    return Bounds(GetWorldCorners());
}

std::array<Vector2, 4> RectTransform::GetScreenCorners()
{
    const std::array<Vector3, 4> world = GetWorldCorners();
    std::array<Vector2, 4> screen{};
    const Canvas* canvas = GetComponentInParent<Canvas>(true);
    const Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    const Camera* camera = root != nullptr ? root->placementCamera() : nullptr;
    // Without a canvas, root or camera the world x and y are taken as pixels as they are.
    for (int i = 0; i < 4; ++i)
        screen[i] = camera != nullptr ? Vector2(camera->WorldToScreenPoint(world[i])) : Vector2(world[i]);
    return screen;
}

Rect RectTransform::screenRect()
{
    return Bounds(GetScreenCorners());
}

void RectTransform::SetDriven(const Object* driver, DrivenTransformProperties properties)
{
    _driven = properties;
    // Clearing the properties clears the driver too, whatever was passed.
    _drivenBy = properties == DrivenTransformProperties::None ? nullptr : driver;
}
}  // namespace Engine

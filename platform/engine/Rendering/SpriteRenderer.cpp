/*
 * Turns a visible sprite into one world quad on the DrawList, with the key that sorts it among the
 * others.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Rendering/DrawList.h"
#include "engine/Transform.h"

namespace Engine
{
void SpriteRenderer::AppendDraws(DrawList& list, const Camera& camera) const
{
    if (!_sprite || _color.a <= 0.0f) return;
    const Vector2 size = _sprite->size();
    const Vector2 pivot = _sprite->pivot();
    // Puts the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1,
    // -0.5).
    const Vector2 localMin(-pivot.x * size.x, -pivot.y * size.y);
    list.AddWorldQuad(
        camera, transform()->localToWorld(), localMin, size, _sprite.get(), _color, _flipX, _flipY,
        DrawList::SortKey{sortingLayerValue(), sortingOrder(), transform()->position().z, GetInstanceID()},
        this);
}
}  // namespace Engine

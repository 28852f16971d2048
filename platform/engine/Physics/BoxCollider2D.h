#pragma once

#include "engine/Physics/Collider2D.h"

namespace Engine
{
/// A rectangle of the object's local space, centred on offset.
class BoxCollider2D final : public Collider2D
{
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    /// Width and height in local units (scaled with the object); (1, 1) unless set.
    Vector2 size() const { return _size; }
    /// Throws std::invalid_argument for a negative or non-finite side.
    void SetSize(Vector2 size);

protected:
    void AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const override;

private:
    Vector2 _size{1.0f, 1.0f};
};
}  // namespace Engine

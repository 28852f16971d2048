#pragma once

#include "engine/Physics/Collider2D.h"

namespace Engine
{
/// A circle of the object's local space, centred on offset. Under a non-uniform scale it takes the larger
/// axis scale (it stays a circle).
class CircleCollider2D final : public Collider2D
{
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    /// Local units; 0.5 unless set.
    float radius() const { return _radius; }
    /// Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);

protected:
    void AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const override;

private:
    float _radius = 0.5f;
};
}  // namespace Engine

#pragma once

namespace Engine
{
class Collider2D;
class GameObject;
class Rigidbody2D;

/// A contact between two solid colliders, as seen from the side that receives it.
struct Collision2D
{
    /// The other side's collider.
    Collider2D* collider = nullptr;
    /// The receiving side's own collider.
    Collider2D* otherCollider = nullptr;
    /// Bodies the two colliders belong to; nullptr for a collider on a static body of its own.
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;

    /// The object of the other side's collider.
    GameObject* gameObject() const;
};
}  // namespace Engine

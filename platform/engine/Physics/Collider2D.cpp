/*
 * Keeps a collider's settings and its link to the physics world. Enabling registers it there, and
 * disabling or destroying takes it out; in between, shape and transform changes queue it with the
 * world. Queries that depend on the world's state call Sync first, while bounds works from the
 * transform and settings alone and so needs no world.
 */
#include "engine/Physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Transform.h"

namespace Engine
{
// Only the settings come from other; the watcher base starts fresh, and the world link, fixtures
// and cached bounds are not taken over.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      Transform::Watcher(),
      _isTrigger(other._isTrigger),
      _offset(other._offset),
      _friction(other._friction),
      _bounciness(other._bounciness)
{
}

void Collider2D::MarkShapeDirty()
{
    _shapeDirty = true;
    // Lets bounds notice a changed shape even when the transform's version is the same.
    ++_shapeChanges;
    if (_world != nullptr) _world->QueueCollider(*this);
}

void Collider2D::OnTransformChanged()
{
    if (_world != nullptr) _world->QueueCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger)
{
    // An unchanged value queues nothing.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset)
{
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw std::invalid_argument("Collider2D: offset must be finite");
    _offset = offset;
    MarkShapeDirty();
}

void Collider2D::SetFriction(float friction)
{
    if (!std::isfinite(friction) || friction < 0.0f)
        throw std::invalid_argument("Collider2D: friction must be a finite value >= 0");
    _friction = friction;
    MarkShapeDirty();
}

void Collider2D::SetBounciness(float bounciness)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(bounciness >= 0.0f && bounciness <= 1.0f))
        throw std::invalid_argument("Collider2D: bounciness must lie in [0, 1]");
    _bounciness = bounciness;
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const
{
    if (_world != nullptr) _world->Sync();  // the answer changes with the hierarchy
    return _rigidbody;
}

Bounds2D Collider2D::bounds() const
{
    const Transform* t = transform();
    const bool cached = FastPaths::On(FastPaths::Path::ColliderBounds);
    const std::uint64_t version = t->worldVersion();
    // The cached box holds only while both the transform's version and the shape count match those
    // it was made from.
    if (cached && _boundsVersion == version && _boundsShape == _shapeChanges) return _bounds;
    const Transform::Matrix m = t->localToWorld();
    ColliderShapes::Mapping mapping;
    mapping.a = m.a;
    mapping.b = m.b;
    mapping.c = m.c;
    mapping.d = m.d;
    mapping.tx = m.tx;
    mapping.ty = m.ty;
    // When MappedBounds gives no answer, or its path is off, the box is taken from the shapes
    // themselves.
    if (!FastPaths::On(FastPaths::Path::MappedBounds) || !MappedBounds(mapping, _bounds))
    {
        // Moving colliders are asked every frame: the shapes' storage is kept from one answer to the next.
        thread_local ColliderShapes shapes;
        shapes.Clear();
        AddShapes(mapping, shapes);
        _bounds = shapes.BoundingBox({m.tx, m.ty});
    }
    _boundsVersion = version;
    _boundsShape = _shapeChanges;
    return _bounds;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const
{
    if (_world == nullptr) return false;
    // Sync must come before the loop, since it may change _fixtures.
    _world->Sync();
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    for (const b2Fixture* fixture : _fixtures)
        if (fixture->TestPoint(p)) return true;
    return false;
}

void Collider2D::OnEnable()
{
    // Already registered: a second registration is avoided.
    if (_world != nullptr) return;
    if (Physics2D* world = Physics2D::Current()) world->Register(*this);
}

void Collider2D::OnDisable()
{
    if (_world != nullptr) _world->Unregister(*this);
}

void Collider2D::OnDestroy()
{
    // Covers a collider still registered when it is destroyed.
    if (_world != nullptr) _world->Unregister(*this);
}
}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Physics/Bounds2D.h"
#include "engine/Physics/BoxPairGrid.h"
#include "engine/Physics/ColliderShapes.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

class b2Body;
class b2Fixture;

namespace Engine
{
class IContactListener2D;
class Physics2D;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its own object or above it (so
/// one body may carry colliders spread over a subtree); without one it gets a static body of its own that
/// follows its object. Its shape follows the object's world scale. While it is disabled (or its object is
/// inactive) it has no shape at all: nothing touches it and no query finds it. The object's layer decides
/// what it collides with (Physics2D::IgnoreLayerCollision). Moved under another body (Transform::SetParent),
/// it changes bodies at the next step or query.
/// Changes made here or to the transforms reach the physics world at the next step or query.
class Collider2D : public Component, private Transform::Watcher
{
public:
    /// A trigger (sensor) reports overlaps through the Trigger callbacks and pushes nothing away.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    /// Centre of the shape in the object's local space (scaled with it).
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    /// Coulomb friction coefficient, >= 0; 0.4 unless set.
    float friction() const { return _friction; }
    /// Throws std::invalid_argument for a negative or non-finite value.
    void SetFriction(float friction);
    /// Restitution in [0, 1]: 0 stops dead, 1 bounces back fully; 0 unless set.
    float bounciness() const { return _bounciness; }
    /// Throws std::invalid_argument outside [0, 1].
    void SetBounciness(float bounciness);

    /// The body this collider moves with, or nullptr when it has a static body of its own (or none yet).
    Rigidbody2D* attachedRigidbody() const;

    /// World-space box around the shape as the transforms stand now, whether the collider is enabled or not.
    /// A shape scaled to nothing gives a zero box at the object's position.
    Bounds2D bounds() const;

    /// True when the world point lies inside this collider's shape (edges never contain a point).
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    Collider2D() = default;
    /// Copies the settings; the copy has no physics state of its own until it is enabled.
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Adds the shape, given in the object's local space, through map.
    virtual void AddShapes(const ColliderShapes::Mapping& map, ColliderShapes& shapes) const = 0;
    /// The box of what AddShapes adds through map, found without adding them, when that is sure to be the
    /// same box bit for bit; false: bounds() adds the shapes.
    virtual bool MappedBounds(const ColliderShapes::Mapping& /*map*/, Bounds2D& /*box*/) const
    {
        return false;
    }
    /// Call after changing anything AddShapes reads.
    void MarkShapeDirty();

private:
    friend class Physics2D;
    friend class PointQueryArea;
    friend class Rigidbody2D;

    void OnTransformChanged() override;

    struct ListenerCache
    {
        // Weak handles: a listener may be destroyed between two deliveries.
        std::vector<std::pair<ObjectRef<Component>, IContactListener2D*>> listeners;
        std::size_t ownCount = static_cast<std::size_t>(-1);
        std::size_t bodyCount = static_cast<std::size_t>(-1);
        const GameObject* bodyObject = nullptr;
        std::uint64_t checkedAt = 0;  // contact delivery that last checked it
    };

    bool _isTrigger = false;
    Vector2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0.0f;

    // Physics state, owned by the world while the collider is registered with it.
    Physics2D* _world = nullptr;
    std::uint32_t _id = 0;
    Transform* _transform = nullptr;  // the object's, kept to spare a lookup every step
    std::size_t _worldIndex = 0;
    // Place in the world's list of colliders to refresh at the next sync.
    std::size_t _queuedAt = static_cast<std::size_t>(-1);
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _ownBody = nullptr;
    std::uint64_t _ownBodyVersion = 0;
    std::vector<b2Fixture*> _fixtures;
    ColliderShapes::Mapping _builtMapping;
    // What the placement on the body was last worked out from, bit for bit, when the fixtures then matched
    // it: the same inputs give the same placement, so it needs neither working out nor comparing again.
    std::array<std::uint32_t, 7> _placedFrom{};
    bool _placedFromKnown = false;
    // The cosine and sine of the body angle whose bits are _turnBits.
    float _turnCos = 1.0f;
    float _turnSin = 0.0f;
    std::uint32_t _turnBits = 0;
    bool _turnKnown = false;
    std::uint64_t _shapeVersion = 0;
    int _layer = 0;
    bool _ownerDirty = true;
    std::uint64_t _ownerFoundAt = 0;  // GameObject::lineChanges() when the owner was last looked for
    bool _shapeDirty = true;
    mutable ListenerCache _listenerCache;
    // This collider's share of the world's list of queried contacts, as placed by pass _queriedPass.
    std::uint64_t _queriedPass = 0;
    std::uint32_t _queriedFirst = 0;
    std::uint32_t _queriedCount = 0;
    std::uint32_t _queriedFill = 0;
    // Its entry in the queried pass _gatheredPass, and the last lookup in the tree that found it.
    std::uint64_t _gatheredPass = 0;
    std::uint32_t _gatheredEntry = 0;
    std::uint64_t _lookedUpBy = 0;
    // Counts the times its fixtures were made or destroyed.
    std::uint64_t _fixturesMade = 0;
    // The queried pass's box around its fixtures (widened by the pass's margin), kept with the fixtures'
    // _fixturesMade and the bits of their body's placement it was worked out for.
    BoxPairGrid::Box _queriedBox{};
    std::array<std::uint32_t, 4> _queriedBoxFrom{};
    std::uint64_t _queriedBoxFixtures = static_cast<std::uint64_t>(-1);
    // The last bounds() answer, good while neither the transforms up to the root nor the shape changed.
    mutable Bounds2D _bounds;
    mutable std::uint64_t _boundsVersion = 0;  // world version of the transform then; 0: none
    mutable std::uint64_t _boundsShape = 0;    // _shapeChanges then
    std::uint64_t _shapeChanges = 1;
};
}  // namespace Engine

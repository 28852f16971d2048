#pragma once

#include "engine/Physics/Collision2D.h"

namespace Engine
{
class Collider2D;

/// Implemented by components that want to hear about their object's physics contacts. A contact is reported
/// to the enabled listeners on the collider's own object and, when the collider belongs to a body further up,
/// on the body's object. Calls happen after each physics step, never inside it, so a listener may change the
/// scene freely (changes to bodies and colliders take effect at the next step or query).
/// Enter comes once when two colliders start touching, Stay on every later step while they touch and at least
/// one of their bodies is awake, Exit once when they part (or one of them is disabled). When either side is
/// a trigger the Trigger calls are used instead of the Collision calls. Stays are followed only for contacts
/// that had a listener on either side when they began: a listener added during a contact hears its Exit but
/// no Stay calls for it.
class IContactListener2D
{
public:
    virtual ~IContactListener2D() = default;

    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    /// other: the collider on the other side.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};
}  // namespace Engine

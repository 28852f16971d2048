#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"

namespace Feature::Core
{
/// One contact of a projectile's scene object with a unit, as the physics engine reported it.
struct ProjectileContact
{
    enum class EventType
    {
        Enter = 0,
        Stay = 1,
        Exit = 2,
    };

    /// The unit's root object. A weak handle: the unit may be gone by the time the contact is read. A slot
    /// and generation rather than a shared life marker, as a crowd queues thousands of these a step.
    Engine::ObjectHandle<Engine::GameObject> ContactedObject;
    EventType Type = EventType::Enter;
};

/// The queue of contacts a projectile's scene object collects between two physics passes of the
/// simulation. Implemented by the projectile's view component; the physics group empties it.
class IProjectileContactSource
{
public:
    virtual ~IProjectileContactSource() = default;

    /// Moves the oldest queued contact into `contact` and returns true; false when the queue is empty.
    virtual bool TryDequeue(ProjectileContact& contact) = 0;
};
}  // namespace Feature::Core

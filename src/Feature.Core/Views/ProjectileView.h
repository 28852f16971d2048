#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Feature.Core/Ecs/Views/IProjectileContactSource.h"
#include "engine/Component.h"
#include "engine/Physics/IContactListener2D.h"

namespace Engine
{
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
/// Sits on the root of a projectile's scene object and collects the physics contacts of its colliders with
/// units, first in first out, until the physics group of the simulation reads them. A contact counts when
/// the touched collider lies below an object tagged UnitTag; the contact names that object (the unit's root).
///
/// Projectile colliders are normally triggers; a solid collider reports the same way.
class ProjectileView final : public Engine::Component,
                             public IProjectileContactSource,
                             public Engine::IContactListener2D
{
public:
    /// The tag of a unit's root object.
    static constexpr std::string_view UnitTag = "Unit";
    /// Contacts a queue holds before it grows: a projectile flying through a crowd touches many units in
    /// one physics step.
    static constexpr std::size_t ExpectedContacts = 64;

    ProjectileView() = default;
    /// A copy (an instance of a template) starts with an empty queue, with room for ExpectedContacts made
    /// along with the projectile rather than in the steps of its flight.
    ProjectileView(const ProjectileView& other);

    /// Makes "ProjectileView" known to object templates. Registering again changes nothing.
    static void Register();

    bool TryDequeue(ProjectileContact& contact) override;
    /// Contacts queued and not yet read.
    std::size_t PendingCount() const { return _queue.size() - _head; }

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

private:
    void Enqueue(ProjectileContact::EventType type, const Engine::Collider2D* other);
    /// The nearest ancestor of `child` tagged UnitTag (child itself is not looked at), or nullptr.
    static Engine::GameObject* FindUnit(const Engine::GameObject* child);

    // A vector read from _head rather than a deque: emptied every physics step, it keeps its storage, so
    // contacts cost no allocation in flight.
    std::vector<ProjectileContact> _queue;
    std::size_t _head = 0;
};
}  // namespace Feature::Core

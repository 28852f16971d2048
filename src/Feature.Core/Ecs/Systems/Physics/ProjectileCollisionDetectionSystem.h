#pragma once

#include "Feature.Core/Ecs/Helpers/ContactSourceIndex.h"
#include "Feature.Core/Ecs/Helpers/ViewableIndex.h"
#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct Collision;
struct Viewable;

/// Turns the contacts that projectile objects queued since the last physics step into Collision entities
/// (projectile, unit) for the next logic pass. Only the start of a contact counts; the unit is the entity
/// whose scene object was touched, or -1 when no entity has that object.
///
/// A projectile's object offers its queue through IProjectileContactSource; an object without one queues
/// nothing.
class ProjectileCollisionDetectionSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _projectileFilter = nullptr;
    Ecs::Filter* _viewableFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<Collision>* _collisionPool = nullptr;
    // Read afresh in each run that has a contact to place: units come and go between physics steps.
    ViewableIndex _viewables;
    ContactSourceIndex _sources;
};
}  // namespace Feature::Core

#include "Feature.Core/Ecs/Systems/Physics/CollisionCleanupSystem.h"

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void CollisionCleanupSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _collisionFilter = &_world->Filter<Collision>().End();
}

void CollisionCleanupSystem::Run(Ecs::SystemGroup&)
{
    // Collisions carry no DestroyIntent: they are deleted here at once, not at the end of a frame.
    for (const int entity : *_collisionFilter)
    {
        _world->DelEntity(entity);
    }
}
}  // namespace Feature::Core

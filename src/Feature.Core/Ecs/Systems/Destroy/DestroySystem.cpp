/*
 * Deletes the frame's marked entities in two passes: first the collisions that name a marked
 * entity, then the marked entities themselves. Init must come before Run, since it looks up the
 * world, pools and filters that Run uses.
 */
#include "Feature.Core/Ecs/Systems/Destroy/DestroySystem.h"

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void DestroySystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _collisionPool = &_world->GetPool<Collision>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _destroyFilter = &_world->Filter<DestroyIntent>().End();
    // Collisions that carry the mark themselves are left out, so the second pass alone deletes
    // them.
    _collisionFilter = &_world->Filter<Collision>().Exc<DestroyIntent>().End();
}

void DestroySystem::Run(Ecs::SystemGroup&)
{
    // Before anything is deleted: afterwards the marks that name the collisions' sides are gone.
    for (const int entity : *_collisionFilter)
    {
        const Collision& collision = _collisionPool->Get(entity);
        // One marked side is enough, even if the other side lives on.
        if (_destroyIntentPool->Has(collision.EntityAIndex) ||
            _destroyIntentPool->Has(collision.EntityBIndex))
        {
            _world->DelEntity(entity);
        }
    }
    for (const int entity : *_destroyFilter)
    {
        _world->DelEntity(entity);
    }
}
}  // namespace Feature::Core

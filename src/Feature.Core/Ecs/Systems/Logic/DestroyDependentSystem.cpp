#include "Feature.Core/Ecs/Systems/Logic/DestroyDependentSystem.h"

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
namespace
{
/// Room for the dependents of one frame before the list has to grow.
constexpr std::size_t InitialDependentsCapacity = 512;
}  // namespace

void DestroyDependentSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _collisionPool = &_world->GetPool<Collision>();
    _weaponPool = &_world->GetPool<Weapon>();
    _itemTwinPool = &_world->GetPool<ItemTwin>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _collisionFilter = &_world->Filter<Collision>().Exc<DestroyIntent>().End();
    _weaponFilter = &_world->Filter<Weapon>().Exc<DestroyIntent>().End();
    _twinFilter = &_world->Filter<ItemTwin>().Exc<DestroyIntent>().End();
    _dependents.reserve(InitialDependentsCapacity);
}

void DestroyDependentSystem::Run(Ecs::SystemGroup&)
{
    // Walks the few dependents and asks about their referents, rather than walking every marked entity
    // (each frame's intents and events are many) and searching the dependents for each.
    _dependents.clear();
    for (const int entity : _collisionFilter->GetEntities())
    {
        const Collision& collision = _collisionPool->Get(entity);
        if (_destroyIntentPool->Has(collision.EntityAIndex) ||
            _destroyIntentPool->Has(collision.EntityBIndex))
        {
            _dependents.push_back(entity);
        }
    }
    for (const int entity : _weaponFilter->GetEntities())
    {
        // An enemy's weapon sits on the enemy itself, so it is never found here: it goes with the enemy.
        const Weapon& weapon = _weaponPool->Get(entity);
        if (_destroyIntentPool->Has(weapon.OwnerIndex, weapon.OwnerGeneration))
        {
            _dependents.push_back(entity);
        }
    }
    for (const int entity : _twinFilter->GetEntities())
    {
        if (_destroyIntentPool->Has(_itemTwinPool->Get(entity).OriginalEntity))
        {
            _dependents.push_back(entity);
        }
    }

    for (const int entity : _dependents)
    {
        _destroyIntentPool->Add(entity);
    }
}
}  // namespace Feature::Core

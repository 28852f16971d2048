/*
 * Creates an Item entity for each ItemSpawnIntent, or, on a frame with a GameResetEvent, marks the
 * existing items for destruction and creates none. The reset is checked first and ends Run, so the
 * two paths never mix in one frame.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemSpawnSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ItemSpawnSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemPool = &_world->GetPool<Item>();
    _itemSpawnIntentPool = &_world->GetPool<ItemSpawnIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _itemSpawnEventPool = &_world->GetPool<ItemSpawnEvent>();
    // An entity that already carries an Item is not taken as a request.
    _itemSpawnIntentFilter = &_world->Filter<ItemSpawnIntent>().Exc<Item>().End();
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _itemFilter = &_world->Filter<Item>().End();
}

void ItemSpawnSystem::Run(Ecs::SystemGroup&)
{
    // A new game starts with an empty backpack; requests of this frame still belong to the old game.
    // Dragged copies go with their items (dependent destruction).
    if (_gameResetEventFilter->GetEntitiesCount() > 0)
    {
        for (const int item : *_itemFilter)
        {
            _destroyIntentPool->Add(item);
        }
        return;
    }

    for (const int intent : *_itemSpawnIntentFilter)
    {
        const ItemSpawnIntent request = _itemSpawnIntentPool->Get(intent);
        // The item gets an entity of its own, so it does not share the lifetime of the request.
        // Equal requests are not merged: two of them make two items.
        const int item = _world->NewEntity();
        Item& created = _itemPool->Add(item);
        created.Type = request.Type;
        created.Level = request.Level;

        // Added after Type and Level are set, so whoever follows ItemIndex finds a complete item.
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemSpawnEventPool).ItemIndex = item;
    }
}
}  // namespace Feature::Core

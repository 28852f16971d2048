/*
 * Translates a throw, which names the dragged twin, into an ItemRemoveEvent, which names the
 * original item. Run looks the original up through the ItemTwin component and changes neither
 * entity itself.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemThrowSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ItemThrowSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemThrowIntentFilter = &_world->Filter<ItemThrowIntent>().End();
    _itemThrowIntentPool = &_world->GetPool<ItemThrowIntent>();
    _itemTwinPool = &_world->GetPool<ItemTwin>();
    _itemRemoveEventPool = &_world->GetPool<ItemRemoveEvent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void ItemThrowSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_itemThrowIntentFilter)
    {
        const int twin = _itemThrowIntentPool->Get(entity).TwinItemIndex;
        // Without an ItemTwin there is no link to an original, so the request is passed over and
        // nothing is announced.
        if (!_itemTwinPool->Has(twin))
        {
            continue;
        }
        // The event must carry the original's index, not the twin's, because the original is the
        // item that leaves the backpack.
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemRemoveEventPool).ItemIndex =
            _itemTwinPool->Get(twin).OriginalEntity;
    }
}
}  // namespace Feature::Core

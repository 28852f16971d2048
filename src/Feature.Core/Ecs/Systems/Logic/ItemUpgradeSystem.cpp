/*
 * Writes the level asked for by each ItemUpgradeIntent into its Item and then adds an
 * ItemUpgradeEvent for the same entity. An intent whose target no longer has an Item changes
 * nothing and announces nothing.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemUpgradeSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ItemUpgradeSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemUpgradeIntentFilter = &_world->Filter<ItemUpgradeIntent>().End();
    _itemUpgradeIntentPool = &_world->GetPool<ItemUpgradeIntent>();
    _itemPool = &_world->GetPool<Item>();
    _itemUpgradeEventPool = &_world->GetPool<ItemUpgradeEvent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void ItemUpgradeSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_itemUpgradeIntentFilter)
    {
        const ItemUpgradeIntent intent = _itemUpgradeIntentPool->Get(entity);
        if (!_itemPool->Has(intent.ItemIndex))
        {
            continue;
        }
        // NewLevel is the final level, not a step: two intents asking for level 3 leave the item
        // at 3, though each adds its event. No maximum is checked here; ItemMergeSystem checks it
        // before making its intent.
        _itemPool->Get(intent.ItemIndex).Level = intent.NewLevel;

        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemUpgradeEventPool).ItemIndex =
            intent.ItemIndex;
    }
}
}  // namespace Feature::Core

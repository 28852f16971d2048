#include "Feature.Core/Ecs/Systems/Logic/ItemMergeSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ItemMergeSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemMergeIntentFilter = &_world->Filter<ItemMergeIntent>().End();
    _itemMergeIntentPool = &_world->GetPool<ItemMergeIntent>();
    _itemPool = &_world->GetPool<Item>();
    _itemUpgradeIntentPool = &_world->GetPool<ItemUpgradeIntent>();
    _itemRemoveEventPool = &_world->GetPool<ItemRemoveEvent>();
    _effectPlayIntentPool = &_world->GetPool<EffectPlayIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void ItemMergeSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_itemMergeIntentFilter)
    {
        const ItemMergeIntent intent = _itemMergeIntentPool->Get(entity);
        const int source = intent.SourceEntity;
        const int destination = intent.DestinationEntity;

        // Released over something that is not an item, or over the dragged item's own place.
        if (source == destination || !_itemPool->Has(source) || !_itemPool->Has(destination))
        {
            continue;
        }
        // An item already on its way out this frame (over the limit, say) takes no part in a merge:
        // merging into it would lose both items, and its upgrade would grant stats nothing takes back.
        if (_destroyIntentPool->Has(source) || _destroyIntentPool->Has(destination))
        {
            continue;
        }

        const Item target = _itemPool->Get(destination);
        if (target.Level >= MaxLevel)
        {
            continue;
        }
        const Item dragged = _itemPool->Get(source);
        if (dragged.Type != target.Type || dragged.Level != target.Level)
        {
            continue;
        }

        ItemUpgradeIntent& upgradeIntent =
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemUpgradeIntentPool);
        upgradeIntent.ItemIndex = destination;
        upgradeIntent.NewLevel = dragged.Level + 1;

        _destroyIntentPool->Add(source);

        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemRemoveEventPool).ItemIndex = source;

        EffectPlayIntent& play = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_effectPlayIntentPool);
        play.EffectType = EffectType::Merge;
        play.Position = intent.Position;
    }
}
}  // namespace Feature::Core

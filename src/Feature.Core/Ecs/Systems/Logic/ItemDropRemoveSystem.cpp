/*
 * Works off ItemDropRemoveIntent entities, which live for many frames and carry their own
 * countdown in Delay. Run checks for remaining drops first, then the countdown, and then turns one
 * ItemDrop into an ItemSpawnIntent and an EffectPlayIntent. DestroyIntent marks both a drop that
 * was taken and a request that has nothing left to collect.
 */
#include "Feature.Core/Ecs/Systems/Logic/ItemDropRemoveSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropRemoveIntent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
ItemDropRemoveSystem::ItemDropRemoveSystem(const GameplayContext& context) : _context(context) {}

void ItemDropRemoveSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemDropRemoveIntentFilter = &_world->Filter<ItemDropRemoveIntent>().End();
    _itemDropFilter = &_world->Filter<ItemDrop>().Exc<DestroyIntent>().End();
    _itemDropRemoveIntentPool = &_world->GetPool<ItemDropRemoveIntent>();
    _itemDropPool = &_world->GetPool<ItemDrop>();
    _transformPool = &_world->GetPool<Transform>();
    _itemSpawnIntentPool = &_world->GetPool<ItemSpawnIntent>();
    _effectPlayIntentPool = &_world->GetPool<EffectPlayIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void ItemDropRemoveSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_itemDropRemoveIntentFilter)
    {
        // Tested before the delay, so a request with no drops left ends at once instead of waiting
        // out its last countdown.
        if (_itemDropFilter->GetEntitiesCount() == 0)
        {
            _destroyIntentPool->Add(entity);
            return;
        }

        ItemDropRemoveIntent& intent = _itemDropRemoveIntentPool->Get(entity);
        // The frame that brings the delay to 0 or below still collects nothing. With a delay of
        // 0.1 and frames of 0.04 it runs 0.06, 0.02, -0.02, and the fourth frame takes the drop.
        if (intent.Delay > 0.0f)
        {
            intent.Delay -= Engine::Time::deltaTime();
            return;
        }
        // Set afresh, not added to, so an overshoot below 0 does not shorten the next wait.
        intent.Delay = _context.Configs.GeneralConfig().SpawnDelay();

        // One drop per request and frame, however short the spawn delay.
        const int drop = _itemDropFilter->First();
        const ItemType type = _itemDropPool->Get(drop).Type;
        const Vector2 position = _transformPool->Get(drop).Position;

        ItemSpawnIntent& spawnIntent =
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemSpawnIntentPool);
        spawnIntent.Type = type;
        spawnIntent.Level = 1;

        EffectPlayIntent& play = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_effectPlayIntentPool);
        play.EffectType = EffectType::DustPoof;
        play.Position = position;

        // The mark takes the drop out of _itemDropFilter, so First cannot hand it out a second
        // time.
        _destroyIntentPool->Add(drop);
    }
}
}  // namespace Feature::Core

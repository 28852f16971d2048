#include "Feature.Core/Ecs/Systems/Logic/ItemDropSystem.h"
#include "Feature.Core/Ecs/Helpers/EnemyConfigs.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Random.h"

namespace Feature::Core
{
ItemDropSystem::ItemDropSystem(const GameplayContext& context) : _context(context) {}

void ItemDropSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemDropIntentFilter = &_world->Filter<ItemDropIntent>().End();
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _itemDropFilter = &_world->Filter<ItemDrop>().End();
    _itemDropIntentPool = &_world->GetPool<ItemDropIntent>();
    _itemDropPool = &_world->GetPool<ItemDrop>();
    _transformPool = &_world->GetPool<Transform>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();

    DropStartItems();
}

void ItemDropSystem::Run(Ecs::SystemGroup&)
{
    // A new game clears the battlefield and lays out the start items again; the kills of this frame
    // belong to the old game and drop nothing.
    if (_gameResetEventFilter->GetEntitiesCount() > 0)
    {
        for (const int drop : *_itemDropFilter)
        {
            _destroyIntentPool->Add(drop);
        }
        DropStartItems();
        return;
    }

    for (const int entity : *_itemDropIntentFilter)
    {
        const ItemDropIntent intent = _itemDropIntentPool->Get(entity);
        const ItemType type = GetItemType(intent.EnemyType);
        if (type != ItemType::Nothing)
        {
            CreateDrop(type, intent.Position);
        }
    }
}

void ItemDropSystem::DropStartItems()
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    const Vector2 hero = config.HeroPosition();
    for (const DropConfig::ItemType item : config.StartItems())
    {
        const float offset = Engine::Random::Range(StartItemMinOffset, StartItemMaxOffset);
        // The configuration's item kinds are numbered like the simulation's.
        CreateDrop(static_cast<ItemType>(static_cast<int>(item)), Vector2(hero.x + offset, hero.y));
    }
}

void ItemDropSystem::CreateDrop(ItemType type, Vector2 position)
{
    const int drop = _world->NewEntity();
    _itemDropPool->Add(drop).Type = type;
    Transform& transform = _transformPool->Add(drop);
    transform.Position = position;
    transform.Rotation = 0.0f;
}

ItemType ItemDropSystem::GetItemType(EnemyType enemyType) const
{
    const std::vector<DropConfig>& table = GetDropConfig(enemyType);
    // Summed in 64 bits: each weight is a 32-bit int and a table may add up past 2^31, where an int sum
    // would wrap and hand every roll to one entry.
    std::int64_t total = 0;
    for (const DropConfig& entry : table)
    {
        total += entry.Weight();
    }

    // The ranges are handed out from the top: the first entry owns [total - w1, total), the next the range
    // below it, and so on. A table whose weights add up to 0 always yields its first entry.
    const std::int64_t roll = Engine::Random::Range64(0, total);
    for (const DropConfig& entry : table)
    {
        total -= entry.Weight();
        if (roll >= total)
        {
            return static_cast<ItemType>(static_cast<int>(entry.Item()));
        }
    }
    return ItemType::Nothing;
}

const std::vector<DropConfig>& ItemDropSystem::GetDropConfig(EnemyType enemyType) const
{
    return EnemyConfigs::Of(_context.Configs.GeneralConfig(), enemyType).DropItems();
}
}  // namespace Feature::Core

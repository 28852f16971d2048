#include "Feature.Core/Ecs/Systems/Logic/WeaponSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Configs/WeaponConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Components/WeaponAddIntent.h"
#include "Feature.Core/Ecs/Components/WeaponDestroyIntent.h"
#include "Feature.Core/Ecs/Components/WeaponUpgradeIntent.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Random.h"

namespace Feature::Core
{
namespace
{
/// A new entity holding intent T for `item`, gone at the end of the frame.
template <class T>
void MakeItemIntent(Ecs::World& world, Ecs::Pool<T>& pool, Ecs::Pool<DestroyIntent>& destroyPool, int item)
{
    OneFrameEntity::Add(world, destroyPool, pool).ItemIndex = item;
}
}  // namespace

WeaponSystem::WeaponSystem(const GameplayContext& context) : _context(context) {}

void WeaponSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _heroFilter = &_world->Filter<Hero>().End();
    _itemSpawnEventFilter = &_world->Filter<ItemSpawnEvent>().End();
    _itemUpgradeEventFilter = &_world->Filter<ItemUpgradeEvent>().End();
    _itemRemoveEventFilter = &_world->Filter<ItemRemoveEvent>().End();
    _weaponAddIntentFilter = &_world->Filter<WeaponAddIntent>().End();
    _weaponUpgradeIntentFilter = &_world->Filter<WeaponUpgradeIntent>().End();
    _weaponDestroyIntentFilter = &_world->Filter<WeaponDestroyIntent>().End();
    _weaponFilter = &_world->Filter<Weapon>().End();
    _itemPool = &_world->GetPool<Item>();
    _weaponPool = &_world->GetPool<Weapon>();
    _itemSpawnEventPool = &_world->GetPool<ItemSpawnEvent>();
    _itemUpgradeEventPool = &_world->GetPool<ItemUpgradeEvent>();
    _itemRemoveEventPool = &_world->GetPool<ItemRemoveEvent>();
    _weaponAddIntentPool = &_world->GetPool<WeaponAddIntent>();
    _weaponUpgradeIntentPool = &_world->GetPool<WeaponUpgradeIntent>();
    _weaponDestroyIntentPool = &_world->GetPool<WeaponDestroyIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void WeaponSystem::Run(Ecs::SystemGroup&)
{
    const auto heroes = _heroFilter->GetEntities();
    if (heroes.empty())
    {
        // The events are one frame long: what arrives while the game is over makes no weapon later either.
        return;
    }
    const int hero = heroes.back();

    for (const int event : *_itemSpawnEventFilter)
    {
        const int item = _itemSpawnEventPool->Get(event).ItemIndex;
        if (IsWeaponItem(item))
        {
            MakeItemIntent(*_world, *_weaponAddIntentPool, *_destroyIntentPool, item);
        }
    }
    for (const int event : *_itemUpgradeEventFilter)
    {
        const int item = _itemUpgradeEventPool->Get(event).ItemIndex;
        if (IsWeaponItem(item))
        {
            MakeItemIntent(*_world, *_weaponUpgradeIntentPool, *_destroyIntentPool, item);
        }
    }
    for (const int event : *_itemRemoveEventFilter)
    {
        const int item = _itemRemoveEventPool->Get(event).ItemIndex;
        if (IsWeaponItem(item))
        {
            MakeItemIntent(*_world, *_weaponDestroyIntentPool, *_destroyIntentPool, item);
        }
    }

    for (const int intent : *_weaponAddIntentFilter)
    {
        const int item = _weaponAddIntentPool->Get(intent).ItemIndex;
        if (!_itemPool->Has(item))
        {
            continue;
        }
        const Item itemData = _itemPool->Get(item);
        const WeaponType type = TypeMappings::ItemTypeToWeaponType(itemData.Type);
        const WeaponConfig& config = GetWeaponConfig(type, itemData.Level);

        const int weaponEntity = _world->NewEntity();
        Weapon& weapon = _weaponPool->Add(weaponEntity);
        weapon.OwnerIndex = hero;
        weapon.OwnerGeneration = _world->GenerationOf(hero);
        weapon.ItemIndex = item;
        weapon.Type = type;
        weapon.Level = itemData.Level;
        weapon.AttackRate = config.AttackRate();
        weapon.Damage = config.Damage();
        weapon.Velocity = config.Velocity();
        weapon.ExplosionRadius = config.ExplosionRadius();
        weapon.Delay = Engine::Random::Range(0.0f, FirstAttackJitter);
    }

    for (const int intent : *_weaponUpgradeIntentFilter)
    {
        const int item = _weaponUpgradeIntentPool->Get(intent).ItemIndex;
        const int weaponEntity = FindWeaponOfItem(item);
        if (weaponEntity == EcsWorldConstants::InvalidIndex || !_itemPool->Has(item))
        {
            continue;
        }
        // The explosion radius stays what it was when the weapon was added, and the delay keeps running.
        Weapon& weapon = _weaponPool->Get(weaponEntity);
        const int level = _itemPool->Get(item).Level;
        const WeaponConfig& config = GetWeaponConfig(weapon.Type, level);
        weapon.Level = level;
        weapon.AttackRate = config.AttackRate();
        weapon.Damage = config.Damage();
        weapon.Velocity = config.Velocity();
    }

    for (const int intent : *_weaponDestroyIntentFilter)
    {
        const int weaponEntity = FindWeaponOfItem(_weaponDestroyIntentPool->Get(intent).ItemIndex);
        if (weaponEntity != EcsWorldConstants::InvalidIndex)
        {
            _destroyIntentPool->Add(weaponEntity);
        }
    }
}

bool WeaponSystem::IsWeaponItem(int item) const
{
    if (!_itemPool->Has(item))
    {
        return false;
    }
    switch (_itemPool->Get(item).Type)
    {
        case ItemType::Bomb:
        case ItemType::Sword:
        case ItemType::Axe:
        case ItemType::Crossbow:
            return true;
        default:
            return false;
    }
}

int WeaponSystem::FindWeaponOfItem(int item)
{
    for (const int weapon : _weaponFilter->GetEntities())
    {
        if (_weaponPool->Get(weapon).ItemIndex == item)
        {
            return weapon;
        }
    }
    return EcsWorldConstants::InvalidIndex;
}

const WeaponConfig& WeaponSystem::GetWeaponConfig(WeaponType type, int level) const
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    const WeaponKind& kind = ItemKinds::OfWeapon(type);
    return ItemKinds::AtLevel((config.*kind.Levels)(), level, kind.Name, "weapon configuration");
}
}  // namespace Feature::Core

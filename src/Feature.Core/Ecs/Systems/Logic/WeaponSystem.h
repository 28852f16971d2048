#pragma once

#include <vector>

#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
class GameplayContext;
class WeaponConfig;
struct DestroyIntent;
struct Item;
struct ItemRemoveEvent;
struct ItemSpawnEvent;
struct ItemUpgradeEvent;
struct Weapon;
struct WeaponAddIntent;
struct WeaponDestroyIntent;
struct WeaponUpgradeIntent;

/// Keeps one hero Weapon entity for every weapon item in the backpack: an item entering the backpack adds
/// its weapon, an upgrade refreshes the weapon's stats for the new level, an item leaving destroys it.
/// Shields and runes are left to the modifiers. While there is no hero, item events make no weapons.
class WeaponSystem final : public Ecs::ISystem
{
public:
    /// Largest initial delay of a new weapon, seconds, so weapons added together do not fire in step.
    static constexpr float FirstAttackJitter = 0.1f;

    explicit WeaponSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    /// Throws std::out_of_range for an item level the configuration has no entry for.
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// True when the entity is an item that fights as a weapon (bomb, sword, axe, crossbow).
    bool IsWeaponItem(int item) const;
    /// The first weapon made from the item, or -1.
    int FindWeaponOfItem(int item);
    /// The stats of a weapon type at a level (from 1).
    const WeaponConfig& GetWeaponConfig(WeaponType type, int level) const;

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _itemSpawnEventFilter = nullptr;
    Ecs::Filter* _itemUpgradeEventFilter = nullptr;
    Ecs::Filter* _itemRemoveEventFilter = nullptr;
    Ecs::Filter* _weaponAddIntentFilter = nullptr;
    Ecs::Filter* _weaponUpgradeIntentFilter = nullptr;
    Ecs::Filter* _weaponDestroyIntentFilter = nullptr;
    Ecs::Filter* _weaponFilter = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<ItemSpawnEvent>* _itemSpawnEventPool = nullptr;
    Ecs::Pool<ItemUpgradeEvent>* _itemUpgradeEventPool = nullptr;
    Ecs::Pool<ItemRemoveEvent>* _itemRemoveEventPool = nullptr;
    Ecs::Pool<WeaponAddIntent>* _weaponAddIntentPool = nullptr;
    Ecs::Pool<WeaponUpgradeIntent>* _weaponUpgradeIntentPool = nullptr;
    Ecs::Pool<WeaponDestroyIntent>* _weaponDestroyIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

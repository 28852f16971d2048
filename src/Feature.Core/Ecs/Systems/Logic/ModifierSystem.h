#pragma once

#include <vector>

#include "Feature.Core/Configs/ModifierConfig.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"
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
struct DestroyIntent;
struct Item;
struct ItemRemoveEvent;
struct ItemSpawnEvent;
struct ItemUpgradeEvent;
struct Modifier;
struct ModifierAddIntent;
struct ModifierRemoveIntent;

/// Keeps the Modifier entities that the stat totals are read from. Shields and runes grant the hero the
/// modifiers of their type and level while they are in the backpack (replaced when they rise a level,
/// taken away when they leave); requests from other systems add and remove modifiers too. Every change
/// asked for in a frame is in effect for the systems after this one.
class ModifierSystem final : public Ecs::ISystem
{
public:
    explicit ModifierSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void RemoveItemModifiers(int itemIndex);
    void AddItemModifiers(int itemIndex);
    /// Fills _matches with the modifiers that a removal request for these values names, in filter order:
    /// unitType Any, unitIndex -1 and itemIndex -1 each match everything for their field.
    void GetModifiers(UnitType unitType, int unitIndex, int itemIndex);
    static bool IsModifier(ItemType itemType);
    /// Throws std::out_of_range for a type that grants no modifiers or a level without configuration.
    const std::vector<ModifierConfig>& GetModifierConfigs(ItemType itemType, int level) const;
    /// The first hero, or -1 while there is none.
    int GetHeroIndex() const;

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemSpawnEventFilter = nullptr;
    Ecs::Filter* _itemUpgradeEventFilter = nullptr;
    Ecs::Filter* _itemRemoveEventFilter = nullptr;
    Ecs::Filter* _modifierRemoveIntentFilter = nullptr;
    Ecs::Filter* _modifierAddIntentFilter = nullptr;
    Ecs::Filter* _modifierFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemSpawnEvent>* _itemSpawnEventPool = nullptr;
    Ecs::Pool<ItemUpgradeEvent>* _itemUpgradeEventPool = nullptr;
    Ecs::Pool<ItemRemoveEvent>* _itemRemoveEventPool = nullptr;
    Ecs::Pool<Modifier>* _modifierPool = nullptr;
    Ecs::Pool<ModifierAddIntent>* _modifierAddIntentPool = nullptr;
    Ecs::Pool<ModifierRemoveIntent>* _modifierRemoveIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    /// Reused by GetModifiers, so a frame allocates nothing once it has grown.
    std::vector<int> _matches;
};
}  // namespace Feature::Core

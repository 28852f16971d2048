/*
 * Turns item spawn, upgrade and removal events into intents to add or remove modifiers, then
 * carries out those intents along with the ones queued elsewhere. Run works in two stages: the
 * event loops only queue, and the two intent loops after them change the Modifier entities.
 * Removal is a mark with DestroyIntent, not an erase, so a marked modifier can still sit in the
 * filter and has to be skipped when matching. GetModifiers hands its result to Run through
 * _matches, which the next call overwrites.
 */
#include "Feature.Core/Ecs/Systems/Logic/ModifierSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Configs/ItemModifierConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/Components/ModifierRemoveIntent.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
ModifierSystem::ModifierSystem(const GameplayContext& context) : _context(context) {}

// Has to come before Run: the world, filter and pool pointers are null until they are set here.
void ModifierSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemSpawnEventFilter = &_world->Filter<ItemSpawnEvent>().End();
    _itemUpgradeEventFilter = &_world->Filter<ItemUpgradeEvent>().End();
    _itemRemoveEventFilter = &_world->Filter<ItemRemoveEvent>().End();
    _modifierRemoveIntentFilter = &_world->Filter<ModifierRemoveIntent>().End();
    _modifierAddIntentFilter = &_world->Filter<ModifierAddIntent>().End();
    _modifierFilter = &_world->Filter<Modifier>().End();
    _heroFilter = &_world->Filter<Hero>().End();
    _itemPool = &_world->GetPool<Item>();
    _itemSpawnEventPool = &_world->GetPool<ItemSpawnEvent>();
    _itemUpgradeEventPool = &_world->GetPool<ItemUpgradeEvent>();
    _itemRemoveEventPool = &_world->GetPool<ItemRemoveEvent>();
    _modifierPool = &_world->GetPool<Modifier>();
    _modifierAddIntentPool = &_world->GetPool<ModifierAddIntent>();
    _modifierRemoveIntentPool = &_world->GetPool<ModifierRemoveIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _matches.reserve(64);
}

void ModifierSystem::Run(Ecs::SystemGroup&)
{
    for (const int event : *_itemSpawnEventFilter)
    {
        AddItemModifiers(_itemSpawnEventPool->Get(event).ItemIndex);
    }
    // The new level decides: the old level's modifiers go and the new ones come in the same frame.
    for (const int event : *_itemUpgradeEventFilter)
    {
        const int item = _itemUpgradeEventPool->Get(event).ItemIndex;
        // Both calls only queue intents, so their order here does not matter: the old modifiers
        // are marked and the new ones created further down, where the removal loop runs before the
        // add loop.
        RemoveItemModifiers(item);
        AddItemModifiers(item);
    }
    for (const int event : *_itemRemoveEventFilter)
    {
        // Only the index is used, so the item's own component may already be gone.
        RemoveItemModifiers(_itemRemoveEventPool->Get(event).ItemIndex);
    }

    // Removals first, so a request made this frame never takes away a modifier added this frame.
    for (const int entity : *_modifierRemoveIntentFilter)
    {
        const ModifierRemoveIntent intent = _modifierRemoveIntentPool->Get(entity);
        GetModifiers(intent.UnitType, intent.UnitIndex, intent.ItemIndex);
        for (const int modifier : _matches)
        {
            // From here on GetModifiers passes over this entity, so a second request naming the
            // same modifier does not add DestroyIntent to it twice.
            _destroyIntentPool->Add(modifier);
        }
    }
    for (const int entity : *_modifierAddIntentFilter)
    {
        const ModifierAddIntent intent = _modifierAddIntentPool->Get(entity);
        Modifier& modifier = _modifierPool->Add(_world->NewEntity());
        modifier.Type = intent.Type;
        modifier.UnitType = intent.UnitType;
        modifier.UnitIndex = intent.UnitIndex;
        modifier.ItemIndex = intent.ItemIndex;
        modifier.Value = intent.Value;
    }
}

// Queues one request per modifier of the item, all with the same values. For an item with two
// modifiers, the first request marks whatever matches and the second finds nothing left to mark.
// An item without modifiers queues none.
void ModifierSystem::RemoveItemModifiers(int itemIndex)
{
    const int hero = GetHeroIndex();
    for (const int entity : *_modifierFilter)
    {
        if (_modifierPool->Get(entity).ItemIndex != itemIndex)
        {
            continue;
        }
        ModifierRemoveIntent& intent =
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_modifierRemoveIntentPool);
        intent.UnitType = UnitType::Any;
        // Without a hero this is -1, which GetModifiers takes as any unit, leaving the item index
        // alone to decide.
        intent.UnitIndex = hero;
        intent.ItemIndex = itemIndex;
    }
}

void ModifierSystem::AddItemModifiers(int itemIndex)
{
    // An item that is gone, or leaves at the end of this frame (a new game empties the backpack), grants
    // nothing: no removal event would come to take its modifiers back.
    if (!_itemPool->Has(itemIndex) || _destroyIntentPool->Has(itemIndex))
    {
        return;
    }
    const Item item = _itemPool->Get(itemIndex);
    if (!IsModifier(item.Type))
    {
        return;
    }
    const int hero = GetHeroIndex();
    for (const ModifierConfig& config : GetModifierConfigs(item.Type, item.Level))
    {
        ModifierAddIntent& intent =
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_modifierAddIntentPool);
        // The configuration's modifier kinds are numbered like the simulation's.
        intent.Type = static_cast<ModifierType>(static_cast<int>(config.Type()));
        intent.UnitType = UnitType::Hero;
        intent.UnitIndex = hero;
        intent.ItemIndex = itemIndex;
        intent.Value = config.Value();
    }
}

void ModifierSystem::GetModifiers(UnitType unitType, int unitIndex, int itemIndex)
{
    _matches.clear();
    for (const int entity : *_modifierFilter)
    {
        // Already going: marking it again would change nothing.
        if (_destroyIntentPool->Has(entity))
        {
            continue;
        }
        const Modifier& modifier = _modifierPool->Get(entity);
        const bool unitTypeMatches = unitType == UnitType::Any || modifier.UnitType == unitType;
        const bool unitMatches =
            unitIndex == EcsWorldConstants::InvalidIndex || modifier.UnitIndex == unitIndex;
        const bool itemMatches =
            itemIndex == EcsWorldConstants::InvalidIndex || modifier.ItemIndex == itemIndex;
        // All three fields have to agree. A request for type Any, unit 5 and item 12 picks the
        // modifiers of unit 5 that came from item 12, whatever their unit type; with unit -1 it
        // picks those from item 12 on any unit.
        if (unitTypeMatches && unitMatches && itemMatches)
        {
            _matches.push_back(entity);
        }
    }
}

// A type that grants modifiers has to be listed here and also have ModifierLevels in ItemKinds.
// Listed only here, it makes GetModifierConfigs throw; set only there, AddItemModifiers returns
// early and the item silently grants nothing.
bool ModifierSystem::IsModifier(ItemType itemType)
{
    return itemType == ItemType::Shield || itemType == ItemType::RuneAttack ||
           itemType == ItemType::RuneDefense;
}

const std::vector<ModifierConfig>& ModifierSystem::GetModifierConfigs(ItemType itemType, int level) const
{
    // A pointer to the GeneralConfig member function that returns this type's levels, or null for
    // a type that has none.
    const auto levels = ItemKinds::Of(itemType).ModifierLevels;
    if (levels == nullptr)
    {
        throw std::out_of_range("itemType: ItemType " + std::to_string(static_cast<int>(itemType)) +
                                " grants no modifiers");
    }
    return ItemKinds::AtLevel((_context.Configs.GeneralConfig().*levels)(), level, "modifier configuration")
        .Modifiers();
}

// Asked of the filter on each call, so a hero that appears after Init is found too.
int ModifierSystem::GetHeroIndex() const
{
    return _heroFilter->First();
}
}  // namespace Feature::Core

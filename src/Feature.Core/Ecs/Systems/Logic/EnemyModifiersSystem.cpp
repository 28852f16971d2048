/*
 * Translates two kinds of event into requests about enemy modifiers: a game reset asks for their
 * removal, a completed loop asks for the configured set to be added. Nothing is applied here; the
 * requests are one-frame entities for other systems to read. Within one Run the removal requests
 * are created before the additions.
 */
#include "Feature.Core/Ecs/Systems/Logic/EnemyModifiersSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/Components/ModifierRemoveIntent.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
// The context is kept by reference and read again in each Run, so it must outlive the system.
EnemyModifiersSystem::EnemyModifiersSystem(const GameplayContext& context) : _context(context) {}

void EnemyModifiersSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _loopCompleteEventFilter = &_world->Filter<LoopCompleteEvent>().End();
    _modifierAddIntentPool = &_world->GetPool<ModifierAddIntent>();
    _modifierRemoveIntentPool = &_world->GetPool<ModifierRemoveIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void EnemyModifiersSystem::Run(Ecs::SystemGroup&)
{
    // The events are merely counted, as no data is read from them. The count is taken once, so
    // entities created inside the loop cannot change the number of rounds.
    for (int reset = 0, count = _gameResetEventFilter->GetEntitiesCount(); reset < count; ++reset)
    {
        DestroyAllModifiers();
    }

    const auto& modifiers = _context.Configs.GeneralConfig().EnemyLoopModifiers();
    // Each event asks for the whole set again: two events and three configured modifiers make six
    // intents, and an empty list makes none.
    for (int loop = 0, count = _loopCompleteEventFilter->GetEntitiesCount(); loop < count; ++loop)
    {
        for (const ModifierConfig& config : modifiers)
        {
            ModifierAddIntent& intent =
                OneFrameEntity::Add(*_world, *_destroyIntentPool, *_modifierAddIntentPool);
            // The configuration's modifier kinds are numbered like the simulation's.
            intent.Type = static_cast<ModifierType>(static_cast<int>(config.Type()));
            intent.UnitType = UnitType::Enemy;
            // No single unit is named, so the modifier is meant for enemies as a group. The
            // invalid item index below marks it as not coming from an item, the kind
            // GameResetSystem leaves in place.
            intent.UnitIndex = EcsWorldConstants::InvalidIndex;
            intent.ItemIndex = EcsWorldConstants::InvalidIndex;
            intent.Value = config.Value();
        }
    }
}

// Uses the same unit type and invalid indices as the additions in Run, and names no modifier type
// because all of them are to go. It needs the pools stored by Init.
void EnemyModifiersSystem::DestroyAllModifiers()
{
    ModifierRemoveIntent& intent =
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_modifierRemoveIntentPool);
    intent.UnitType = UnitType::Enemy;
    intent.UnitIndex = EcsWorldConstants::InvalidIndex;
    intent.ItemIndex = EcsWorldConstants::InvalidIndex;
}
}  // namespace Feature::Core

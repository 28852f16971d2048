/*
 * On a frame that has a GameResetEvent and no Hero entity, turns the configured death modifiers
 * into ModifierAddIntent entities. Init caches the level world's filters and pools and has to come
 * first, since Run uses them unchecked. Run keeps nothing between frames: the event and the
 * missing hero decide everything.
 */
#include "Feature.Core/Ecs/Systems/Logic/HeroModifiersSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
HeroModifiersSystem::HeroModifiersSystem(const GameplayContext& context) : _context(context) {}

void HeroModifiersSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _heroFilter = &_world->Filter<Hero>().End();
    _modifierAddIntentPool = &_world->GetPool<ModifierAddIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void HeroModifiersSystem::Run(Ecs::SystemGroup&)
{
    // After a death no hero is left; the new one is spawned later in this frame.
    if (_heroFilter->GetEntitiesCount() > 0)
    {
        return;
    }
    const auto& modifiers = _context.Configs.GeneralConfig().HeroDeathModifiers();
    // Each reset event grants the whole list once, so two events with three configured modifiers
    // would make six intents. Without an event nothing is added.
    for (int reset = 0, count = _gameResetEventFilter->GetEntitiesCount(); reset < count; ++reset)
    {
        for (const ModifierConfig& config : modifiers)
        {
            ModifierAddIntent& intent =
                OneFrameEntity::Add(*_world, *_destroyIntentPool, *_modifierAddIntentPool);
            // The configuration's modifier kinds are numbered like the simulation's.
            intent.Type = static_cast<ModifierType>(static_cast<int>(config.Type()));
            intent.UnitType = UnitType::Hero;
            // Neither a unit nor an item is named: the modifier is addressed by UnitType::Hero
            // alone, as there is no hero entity to point at yet.
            intent.UnitIndex = EcsWorldConstants::InvalidIndex;
            intent.ItemIndex = EcsWorldConstants::InvalidIndex;
            intent.Value = config.Value();
        }
    }
}
}  // namespace Feature::Core

/*
 * Answers each GameResetIntent with a GameResetEvent, marks the request as used and deletes the
 * modifiers that came from items. The event and the request go through DestroyIntent, while the
 * modifiers are deleted directly.
 */
#include "Feature.Core/Ecs/Systems/Logic/GameResetSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void GameResetSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _gameResetEventPool = &_world->GetPool<GameResetEvent>();
    _modifierPool = &_world->GetPool<Modifier>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _gameResetIntentFilter = &_world->Filter<GameResetIntent>().End();
    _modifierFilter = &_world->Filter<Modifier>().End();
}

void GameResetSystem::Run(Ecs::SystemGroup&)
{
    for (const int intent : *_gameResetIntentFilter)
    {
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_gameResetEventPool);
        // Without this mark the next Run would find the request again and repeat the reset.
        _destroyIntentPool->Add(intent);
        // With several requests in one frame, the later calls find no item modifiers left to
        // delete.
        DeleteItemModifiers();
    }
}

void GameResetSystem::DeleteItemModifiers()
{
    for (const int entity : *_modifierFilter)
    {
        if (_modifierPool->Get(entity).ItemIndex != EcsWorldConstants::InvalidIndex)
        {
            // Deletes members of the filter being walked, so the loop relies on the filter's own
            // iteration allowing that.
            _world->DelEntity(entity);
        }
    }
}
}  // namespace Feature::Core

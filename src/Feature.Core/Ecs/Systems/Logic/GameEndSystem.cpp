/*
 * Keeps a GameEndInfo timer for as long as the hero filter is empty. Each Run takes one of three
 * ways: mark the timer for destruction, advance it, or create it.
 */
#include "Feature.Core/Ecs/Systems/Logic/GameEndSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
void GameEndSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _gameEndInfoPool = &_world->GetPool<GameEndInfo>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _heroFilter = &_world->Filter<Hero>().End();
    _gameEndInfoFilter = &_world->Filter<GameEndInfo>().End();
}

void GameEndSystem::Run(Ecs::SystemGroup&)
{
    if (_heroFilter->GetEntitiesCount() > 0)
    {
        for (const int entity : *_gameEndInfoFilter)
        {
            _destroyIntentPool->Add(entity);
        }
        // Leaves before the code below, which would otherwise start a timer while a hero is in
        // play.
        return;
    }

    const int info = _gameEndInfoFilter->First();
    if (info != Ecs::InvalidIndex)
    {
        // Not reached in the frame that creates the timer, so with frames of 0.02 it reads 0,
        // 0.02, 0.04.
        _gameEndInfoPool->Get(info).Elapsed += Engine::Time::deltaTime();
        return;
    }
    // Lives until a hero exists again, so it gets no DestroyIntent now.
    _gameEndInfoPool->Add(_world->NewEntity()).Elapsed = 0.0f;
}
}  // namespace Feature::Core

/*
 * Starts a new game by marking the living heroes for destruction and leaving a single
 * GameResetIntent in the level world.
 */
#include "Feature.Core/Ecs/Helpers/NewGameRequest.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "ecs/World.h"

namespace Feature::Core
{
void NewGameRequest::Request(Ecs::World& levelWorld)
{
    // Leaving here also keeps a second request from marking the same heroes again.
    if (levelWorld.Filter<GameResetIntent>().End().GetEntitiesCount() > 0)
    {
        return;
    }
    auto& destroyIntents = levelWorld.GetPool<DestroyIntent>();
    for (const int hero : levelWorld.Filter<Hero>().End())
    {
        destroyIntents.Add(hero);
    }
    // This entity gets no DestroyIntent here, unlike those made by OneFrameEntity.
    levelWorld.GetPool<GameResetIntent>().Add(levelWorld.NewEntity());
}
}  // namespace Feature::Core

// Compiled as a file of the ECS library, it reaches up to the game: this must not compile.
#include "Feature.Core/Ecs/EcsController.h"
#include "ecs/World.h"

int EntitiesOf(Ecs::World& world)
{
    return world.GetEntitiesCount();
}

// Compiled as a file of the ECS library: its own headers are there.
#include "ecs/World.h"

int EntitiesOf(Ecs::World& world)
{
    return world.GetEntitiesCount();
}

/*
 * Advances positions and rotations by velocity times frame time, in two independent passes. Each
 * pass stores the new value in the moving component first and then copies it to Transform, so the
 * next frame continues from the component and not from Transform.
 */
#include "Feature.Core/Ecs/Systems/Logic/MoveSystem.h"

#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Rotatable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
void MoveSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _movablePool = &world.GetPool<Movable>();
    _rotatablePool = &world.GetPool<Rotatable>();
    _transformPool = &world.GetPool<Transform>();
    // Requiring Transform lets Run write to it without a check; an entity lacking one is not
    // advanced at all.
    _movableFilter = &world.Filter<Movable>().Inc<Transform>().End();
    _rotatableFilter = &world.Filter<Rotatable>().Inc<Transform>().End();
}

void MoveSystem::Run(Ecs::SystemGroup&)
{
    const float dt = Engine::Time::deltaTime();
    for (const int entity : *_movableFilter)
    {
        Movable& movable = _movablePool->Get(entity);
        movable.Position += movable.Velocity * dt;
        _transformPool->Get(entity).Position = movable.Position;
    }
    // Angles are not wrapped: a spinning projectile's rotation grows without bound, in degrees.
    for (const int entity : *_rotatableFilter)
    {
        Rotatable& rotatable = _rotatablePool->Get(entity);
        // At -1000 degrees per second, a frame of 0.02 s turns the entity by -20 degrees.
        rotatable.Rotation += rotatable.Velocity * dt;
        _transformPool->Get(entity).Rotation = rotatable.Rotation;
    }
}
}  // namespace Feature::Core

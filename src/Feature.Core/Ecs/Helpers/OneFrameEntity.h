#pragma once

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "ecs/Pool.h"
#include "ecs/World.h"

namespace Feature::Core
{
/// Intents and events are made on an entity of their own that carries DestroyIntent, so they live until the
/// destroy group at the end of the frame.
class OneFrameEntity
{
public:
    /// A new entity that carries DestroyIntent; the caller adds what it is for.
    static int New(Ecs::World& world, Ecs::Pool<DestroyIntent>& destroyIntents)
    {
        const int entity = world.NewEntity();
        destroyIntents.Add(entity);
        return entity;
    }

    /// A new entity that carries DestroyIntent and a zeroed T, which is returned to be filled in.
    template <class T>
    static T& Add(Ecs::World& world, Ecs::Pool<DestroyIntent>& destroyIntents, Ecs::Pool<T>& pool)
    {
        return pool.Add(New(world, destroyIntents));
    }
};
}  // namespace Feature::Core

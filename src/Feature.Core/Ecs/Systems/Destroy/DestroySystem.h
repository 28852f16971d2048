#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct Collision;
struct DestroyIntent;

/// The end of every frame: deletes each entity marked with DestroyIntent, with all its components, once
/// however many systems marked it.
///
/// A Collision naming an entity deleted here is deleted with it even when that entity was marked after
/// the logic pass's dependent destruction (by a view system): left behind, it would name a freed index
/// that the next frame may hand to a new entity.
class DestroySystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _destroyFilter = nullptr;
    Ecs::Filter* _collisionFilter = nullptr;
    Ecs::Pool<Collision>* _collisionPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

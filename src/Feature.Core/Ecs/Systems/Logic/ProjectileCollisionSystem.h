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
struct ExplosionIntent;
struct Hero;
struct HitIntent;
struct Projectile;
struct Transform;
struct Unit;

/// Turns each contact of a projectile with a unit into a hit on that unit, or into an explosion for an
/// explosive projectile. Enemy projectiles hurt only the hero and hero projectiles only enemies; a
/// projectile that is destroyed by its hit is spent by its first valid contact, later contacts of the same
/// pass find it marked and do nothing.
class ProjectileCollisionSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void Process(int projectile, int target);

    Ecs::World* _world = nullptr;
    Ecs::Filter* _collisionFilter = nullptr;
    Ecs::Pool<Collision>* _collisionPool = nullptr;
    Ecs::Pool<Projectile>* _projectilePool = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Hero>* _heroPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<HitIntent>* _hitIntentPool = nullptr;
    Ecs::Pool<ExplosionIntent>* _explosionIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

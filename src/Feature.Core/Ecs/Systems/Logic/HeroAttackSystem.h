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
struct AttackIntent;
struct DestroyIntent;
struct Transform;
struct Unit;
struct Weapon;

/// Fires the hero's backpack weapons. Every frame each weapon picks a target (swords and axes the closest
/// enemy within the hero's reach, bombs and crossbows any enemy at random); with a target its delay runs
/// down, and when it is spent the weapon makes an AttackIntent and waits its attack rate plus a small jitter.
class HeroAttackSystem final : public Ecs::ISystem
{
public:
    /// Largest random change of a hero weapon's period, either way, seconds.
    static constexpr float AttackJitter = 0.05f;

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// The enemy nearest to the hero within `range` (at exactly `range` too), or -1. Of equally near
    /// enemies the one earlier in the enemy filter wins.
    int GetClosestEnemy(int hero, float range);
    /// An enemy at any distance, drawn uniformly, or -1 when there is none.
    int GetRandomEnemy();

    Ecs::World* _world = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _enemyFilter = nullptr;
    Ecs::Filter* _weaponFilter = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<AttackIntent>* _attackIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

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
struct Unit;
struct Weapon;

/// Fires the weapons enemies carry on their own entities at the hero. An enemy attacks only while it stands
/// within range, first in the frame after it stopped and then every attack rate, with no jitter.
class EnemyAttackSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _weaponFilter = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<AttackIntent>* _attackIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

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
struct HitIntent;
struct ProjectileLaunchIntent;
struct Weapon;

/// Carries out each attack: an enemy's melee weapon hits its target at once, every other weapon asks for a
/// projectile to be launched.
class AttackSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    /// Throws std::out_of_range for a weapon type that can neither hit nor shoot.
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _attackIntentFilter = nullptr;
    Ecs::Pool<AttackIntent>* _attackIntentPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<ProjectileLaunchIntent>* _projectileLaunchIntentPool = nullptr;
    Ecs::Pool<HitIntent>* _hitIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

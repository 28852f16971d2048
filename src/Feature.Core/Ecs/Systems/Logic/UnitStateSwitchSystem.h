#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct AttackIntent;
struct Movable;
struct Transform;
struct Unit;
struct Weapon;

/// Moves enemies between walking and standing by their distance to the hero, halts them all while there is
/// no hero, and marks a unit as attacking for the one frame in which one of its weapons attacked.
class UnitStateSwitchSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _enemyFilter = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
    Ecs::Filter* _attackIntentFilter = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Movable>* _movablePool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<AttackIntent>* _attackIntentPool = nullptr;
};
}  // namespace Feature::Core

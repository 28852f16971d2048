#include "Feature.Core/Ecs/Systems/Logic/UnitStateSwitchSystem.h"

#include <limits>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
namespace
{
/// Tolerance of the range test; it only decides exact ties, so a unit exactly at its range counts as in it.
constexpr float RangeTolerance = std::numeric_limits<float>::denorm_min();
}  // namespace

void UnitStateSwitchSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _heroFilter = &world.Filter<Hero>().End();
    _enemyFilter = &world.Filter<Enemy>().Inc<Unit>().End();
    _unitFilter = &world.Filter<Unit>().End();
    _attackIntentFilter = &world.Filter<AttackIntent>().End();
    _unitPool = &world.GetPool<Unit>();
    _movablePool = &world.GetPool<Movable>();
    _transformPool = &world.GetPool<Transform>();
    _weaponPool = &world.GetPool<Weapon>();
    _attackIntentPool = &world.GetPool<AttackIntent>();
}

void UnitStateSwitchSystem::Run(Ecs::SystemGroup&)
{
    const auto heroes = _heroFilter->GetEntities();
    if (heroes.empty())
    {
        // The game is over: every enemy stands still where it is.
        for (const int enemy : *_enemyFilter)
        {
            _unitPool->Get(enemy).State = UnitState::None;
            if (_movablePool->Has(enemy))
            {
                _movablePool->Get(enemy).Velocity = Vector2::zero();
            }
        }
        return;
    }

    const Vector2 heroPosition = _transformPool->Get(heroes.back()).Position;
    for (const int enemy : *_enemyFilter)
    {
        Unit& unit = _unitPool->Get(enemy);
        const float distance = Vector2::Distance(_transformPool->Get(enemy).Position, heroPosition);
        if (unit.State == UnitState::Move && distance <= unit.Range - RangeTolerance)
        {
            unit.State = UnitState::ReadyToAttack;
            _movablePool->Get(enemy).Velocity = Vector2::zero();
        }
        else if (unit.State != UnitState::Move && distance > unit.Range + RangeTolerance)
        {
            // Enemies come in from the right and only ever walk left.
            unit.State = UnitState::Move;
            _movablePool->Get(enemy).Velocity = Vector2(-unit.Velocity, 0.0f);
        }
    }

    // An attack shows for exactly one frame: from the attack intent to the next run.
    for (const int entity : *_unitFilter)
    {
        Unit& unit = _unitPool->Get(entity);
        if (unit.State == UnitState::Attack)
        {
            unit.State = UnitState::ReadyToAttack;
        }
    }

    for (const int intent : *_attackIntentFilter)
    {
        const int weapon = _attackIntentPool->Get(intent).WeaponIndex;
        if (!_weaponPool->Has(weapon))
        {
            continue;
        }
        const Weapon& wielded = _weaponPool->Get(weapon);
        const int owner = wielded.OwnerIndex;
        if (_unitPool->Has(owner, wielded.OwnerGeneration) &&
            _unitPool->Get(owner, wielded.OwnerGeneration).State == UnitState::ReadyToAttack)
        {
            _unitPool->Get(owner, wielded.OwnerGeneration).State = UnitState::Attack;
        }
    }
}
}  // namespace Feature::Core

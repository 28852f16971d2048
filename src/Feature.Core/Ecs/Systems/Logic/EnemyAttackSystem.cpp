/*
 * Runs the attack delays of weapons whose owner is a unit other than the hero, and creates an
 * AttackIntent against the hero when a delay is over. The state lives in each Weapon's Delay,
 * which counts down here and is refilled on firing. Without a hero nothing counts down.
 */
#include "Feature.Core/Ecs/Systems/Logic/EnemyAttackSystem.h"

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
void EnemyAttackSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _heroFilter = &_world->Filter<Hero>().End();
    _weaponFilter = &_world->Filter<Weapon>().End();
    _weaponPool = &_world->GetPool<Weapon>();
    _unitPool = &_world->GetPool<Unit>();
    _attackIntentPool = &_world->GetPool<AttackIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void EnemyAttackSystem::Run(Ecs::SystemGroup&)
{
    const auto heroes = _heroFilter->GetEntities();
    if (heroes.empty())
    {
        return;
    }
    // Should the filter hold several heroes, the last one listed is the target.
    const int hero = heroes.back();
    const float dt = Engine::Time::deltaTime();

    for (const int weaponEntity : *_weaponFilter)
    {
        Weapon& weapon = _weaponPool->Get(weaponEntity);
        // The generation is checked with the index, because an index can be reused by a later
        // entity once the owner is gone.
        if (weapon.OwnerIndex == hero || !_unitPool->Has(weapon.OwnerIndex, weapon.OwnerGeneration))
        {
            continue;
        }
        const UnitState state = _unitPool->Get(weapon.OwnerIndex, weapon.OwnerGeneration).State;
        // The delay is neither run down nor reset while the owner is in these states, so an
        // interrupted wait resumes where it stopped.
        if (state == UnitState::None || state == UnitState::Move)
        {
            continue;
        }

        // Tested before it is reduced, so one period lasts the attack rate plus up to one frame.
        if (weapon.Delay > 0.0f)
        {
            weapon.Delay -= dt;
            continue;
        }

        // With a rate of 1 and frames of 0.25, the next four frames bring the delay to 0 and the
        // fifth fires, 1.25 seconds after this attack.
        weapon.Delay = weapon.AttackRate;
        AttackIntent& attack = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_attackIntentPool);
        attack.WeaponIndex = weaponEntity;
        attack.TargetIndex = hero;
    }
}
}  // namespace Feature::Core

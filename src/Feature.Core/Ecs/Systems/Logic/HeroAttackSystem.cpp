/*
 * Chooses a target for each of the hero's weapons, runs down the weapon's delay and creates an
 * AttackIntent when it is over. Swords and axes take the nearest enemy within the hero's range,
 * bombs and crossbows a random enemy at any distance. Run keeps the nearest enemy for the rest of
 * the frame, and the delay itself is stored in the Weapon. InvalidIndex stands for no target
 * throughout.
 */
#include "Feature.Core/Ecs/Systems/Logic/HeroAttackSystem.h"

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Feature::Core
{
void HeroAttackSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _heroFilter = &_world->Filter<Hero>().End();
    _enemyFilter = &_world->Filter<Enemy>().End();
    _weaponFilter = &_world->Filter<Weapon>().End();
    _weaponPool = &_world->GetPool<Weapon>();
    _transformPool = &_world->GetPool<Transform>();
    _unitPool = &_world->GetPool<Unit>();
    _attackIntentPool = &_world->GetPool<AttackIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void HeroAttackSystem::Run(Ecs::SystemGroup&)
{
    const auto heroes = _heroFilter->GetEntities();
    if (heroes.empty())
    {
        return;
    }
    // With several heroes the last one listed attacks; weapons of the others fail the owner test
    // below and wait.
    const int hero = heroes.back();
    // The reach belongs to the hero's Unit and not to the weapon, which is why one search can
    // serve all melee weapons.
    const float range = _unitPool->Get(hero).Range;
    const float dt = Engine::Time::deltaTime();
    // The nearest enemy is the same for every melee weapon of the frame: looked for once, when first asked.
    bool closestFound = false;
    int closest = EcsWorldConstants::InvalidIndex;

    for (const int weaponEntity : *_weaponFilter)
    {
        Weapon& weapon = _weaponPool->Get(weaponEntity);
        if (weapon.OwnerIndex != hero)
        {
            continue;
        }

        // The target is chosen anew every frame, also on frames in which the weapon does not fire.
        int target = EcsWorldConstants::InvalidIndex;
        switch (weapon.Type)
        {
            case WeaponType::Sword:
            case WeaponType::Axe:
                // A separate flag is needed because InvalidIndex is also a valid result: with no
                // enemy in range, a second sword must not repeat the search.
                if (!closestFound)
                {
                    closest = GetClosestEnemy(hero, range);
                    closestFound = true;
                }
                target = closest;
                break;
            case WeaponType::Bomb:
            case WeaponType::Crossbow:
                // Drawn for each weapon on its own, so two crossbows can aim at different enemies.
                // It draws even while the delay is running, so moving it behind the delay test
                // would change the random numbers drawn afterwards.
                target = GetRandomEnemy();
                break;
            default:
                // Goes on with the next weapon, not just out of the switch, so other weapon types
                // keep their delay unchanged.
                continue;
        }

        // Without a target the delay does not run down.
        if (target == EcsWorldConstants::InvalidIndex)
        {
            continue;
        }
        if (weapon.Delay > 0.0f)
        {
            weapon.Delay -= dt;
            continue;
        }

        // The jitter is drawn anew for each attack, so weapons with equal rates do not stay in
        // step. If AttackJitter were 0.1, a rate of 1 would give a delay between 0.9 and 1.1.
        weapon.Delay = weapon.AttackRate + Engine::Random::Range(-AttackJitter, AttackJitter);
        AttackIntent& attack = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_attackIntentPool);
        attack.WeaponIndex = weaponEntity;
        attack.TargetIndex = target;
    }
}

int HeroAttackSystem::GetClosestEnemy(int hero, float range)
{
    const Vector2 heroPosition = _transformPool->Get(hero).Position;
    int closest = EcsWorldConstants::InvalidIndex;
    float closestDistance = 0.0f;
    // Strictly nearer replaces, so ties keep the enemy met first in filter order.
    for (const int enemy : _enemyFilter->GetEntities())
    {
        if (!_transformPool->Has(enemy))
        {
            continue;
        }
        const float distance = Vector2::Distance(_transformPool->Get(enemy).Position, heroPosition);
        // The InvalidIndex test lets the first enemy in range in, as closestDistance means nothing
        // before that. With a range of 5 and distances 6, 4, 3 and 3, the first is refused, the
        // second is taken, the third replaces it and the fourth loses the tie.
        if (distance <= range && (closest == EcsWorldConstants::InvalidIndex || distance < closestDistance))
        {
            closest = enemy;
            closestDistance = distance;
        }
    }
    return closest;
}

int HeroAttackSystem::GetRandomEnemy()
{
    const auto enemies = _enemyFilter->GetEntities();
    // An empty list has to be caught first, because there is no element that a drawn index could
    // name.
    if (enemies.empty())
    {
        return EcsWorldConstants::InvalidIndex;
    }
    // The result is used directly as an index, so this relies on the integer Range leaving out its
    // upper bound: three enemies give 0, 1 or 2.
    return enemies[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(enemies.size())))];
}
}  // namespace Feature::Core

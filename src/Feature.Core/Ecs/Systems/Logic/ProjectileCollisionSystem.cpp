/*
 * Goes through the frame's collisions, works out which side is the projectile and which the unit,
 * and queues the damage as an intent on a new entity. Run sorts the pair and Process decides
 * whether the contact counts. No health is changed here; DestroyIntent on the projectile is both
 * the request to remove it and the sign that it is spent.
 */
#include "Feature.Core/Ecs/Systems/Logic/ProjectileCollisionSystem.h"

#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "Feature.Core/Ecs/Helpers/ProjectileHelper.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ProjectileCollisionSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _collisionPool = &_world->GetPool<Collision>();
    _projectilePool = &_world->GetPool<Projectile>();
    _unitPool = &_world->GetPool<Unit>();
    _heroPool = &_world->GetPool<Hero>();
    _transformPool = &_world->GetPool<Transform>();
    _hitIntentPool = &_world->GetPool<HitIntent>();
    _explosionIntentPool = &_world->GetPool<ExplosionIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _collisionFilter = &_world->Filter<Collision>().End();
}

void ProjectileCollisionSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_collisionFilter)
    {
        const Collision collision = _collisionPool->Get(entity);
        // Either side may be the projectile; an index of -1 has no component at all.
        if (_projectilePool->Has(collision.EntityAIndex) && _unitPool->Has(collision.EntityBIndex))
        {
            Process(collision.EntityAIndex, collision.EntityBIndex);
        }
        else if (_projectilePool->Has(collision.EntityBIndex) && _unitPool->Has(collision.EntityAIndex))
        {
            Process(collision.EntityBIndex, collision.EntityAIndex);
        }
    }
}

void ProjectileCollisionSystem::Process(int projectile, int target)
{
    // Has to come before any intent is queued: a projectile marked by an earlier contact, or
    // before this pass, deals no more damage.
    if (_destroyIntentPool->Has(projectile))
    {
        return;
    }
    const Projectile flying = _projectilePool->Get(projectile);
    const bool targetIsHero = _heroPool->Has(target);
    // Valid pairs are enemy projectile with hero (true, true) and hero projectile with another
    // unit (false, false). Unequal values mean a shot touching its own side, which passes through
    // without being spent.
    if (ProjectileHelper::IsEnemy(flying.Type) != targetIsHero)
    {
        return;
    }

    const int hit = OneFrameEntity::New(*_world, *_destroyIntentPool);
    if (ProjectileHelper::IsExplosive(flying.Type))
    {
        ExplosionIntent& explosion = _explosionIntentPool->Add(hit);
        // The blast is centred on the projectile, not the unit it touched, and the target is not
        // recorded. The projectile must have a Transform.
        explosion.Position = _transformPool->Get(projectile).Position;
        explosion.Radius = flying.ExplosionRadius;
        explosion.Damage = flying.Damage;
    }
    else
    {
        HitIntent& hitIntent = _hitIntentPool->Add(hit);
        hitIntent.TargetIndex = target;
        hitIntent.Damage = flying.Damage;
    }

    // A projectile that is not destructible stays unmarked, so each further valid contact queues
    // another intent.
    if (ProjectileHelper::IsDestructible(flying.Type))
    {
        _destroyIntentPool->Add(projectile);
    }
}
}  // namespace Feature::Core

#include "Feature.Core/Ecs/Systems/Logic/ProjectileSystem.h"

#include <cmath>
#include <cstdint>

#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Rotatable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Helpers/ProjectileHelper.h"
#include "Feature.Core/Ecs/Helpers/TypeMappings.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
void ProjectileSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _projectileLaunchIntentFilter = &_world->Filter<ProjectileLaunchIntent>().End();
    _projectileFilter = &_world->Filter<Projectile>().Inc<Transform>().Inc<Movable>().Inc<Rotatable>().End();
    _projectileLaunchIntentPool = &_world->GetPool<ProjectileLaunchIntent>();
    _weaponPool = &_world->GetPool<Weapon>();
    _projectilePool = &_world->GetPool<Projectile>();
    _transformPool = &_world->GetPool<Transform>();
    _movablePool = &_world->GetPool<Movable>();
    _rotatablePool = &_world->GetPool<Rotatable>();
}

void ProjectileSystem::Run(Ecs::SystemGroup&)
{
    for (const int intent : *_projectileLaunchIntentFilter)
    {
        const ProjectileLaunchIntent launch = _projectileLaunchIntentPool->Get(intent);
        Launch(launch.WeaponIndex, launch.TargetIndex);
    }

    // Projectiles launched above fly their first step in this same frame.
    const float dt = Engine::Time::deltaTime();
    for (const int entity : *_projectileFilter)
    {
        const Projectile& projectile = _projectilePool->Get(entity);
        if (!ProjectileHelper::HasParabolicMovement(projectile.Type))
        {
            continue;
        }
        const Vector2 from = _transformPool->Get(entity).Position;
        Vector2 to;
        to.x = from.x + projectile.Velocity * dt;
        to.y = GetArcHeight(projectile.StartPosition, projectile.TargetPosition, to.x);
        _movablePool->Get(entity).Position = to;

        // Bombs keep spinning; arrows point along their path.
        if (projectile.Type == ProjectileType::Arrow)
        {
            const Vector2 direction = (to - from).normalized();
            _rotatablePool->Get(entity).Rotation = ProjectileHelper::DefaultRotation(projectile.Type) +
                                                   std::atan2(direction.y, direction.x) * DegreesPerRadian;
        }
    }

    // The sword sprite points up, hence the default rotation of 90 degrees on top of the heading.
    for (const int entity : *_projectileFilter)
    {
        if (_projectilePool->Get(entity).Type != ProjectileType::Sword)
        {
            continue;
        }
        const Vector2 direction = _movablePool->Get(entity).Velocity.normalized();
        _rotatablePool->Get(entity).Rotation = ProjectileHelper::DefaultRotation(ProjectileType::Sword) +
                                               std::atan2(direction.y, direction.x) * DegreesPerRadian;
    }
}

void ProjectileSystem::Launch(int weaponEntity, int targetEntity)
{
    if (!_weaponPool->Has(weaponEntity))
    {
        return;
    }
    const Weapon weapon = _weaponPool->Get(weaponEntity);
    const int owner = weapon.OwnerIndex;
    // A launch needs both ends in the world; the positions are copied because adding the projectile's own
    // Transform below may move the pool's storage.
    if (!_transformPool->Has(owner, weapon.OwnerGeneration) || !_transformPool->Has(targetEntity))
    {
        return;
    }
    const Vector2 ownerPosition = _transformPool->Get(owner, weapon.OwnerGeneration).Position;
    const Vector2 targetPosition = _transformPool->Get(targetEntity).Position;
    const float targetVelocity =
        _movablePool->Has(targetEntity) ? _movablePool->Get(targetEntity).Velocity.x : 0.0f;

    const ProjectileType type = TypeMappings::WeaponTypeToProjectileType(weapon.Type);
    // Enemy projectiles fly to the left.
    const float velocity = weapon.Type == WeaponType::EnemyRange ? -weapon.Velocity : weapon.Velocity;
    const float attackTotal = ModifierHelper::GetTotal(*_world, ModifierType::Attack, UnitType::Any, owner);
    const Vector2 start = ownerPosition + PositionOffset;

    const int entity = _world->NewEntity();
    Projectile& projectile = _projectilePool->Add(entity);
    projectile.Type = type;
    projectile.WeaponIndex = weaponEntity;
    projectile.WeaponGeneration = _world->GenerationOf(weaponEntity);
    projectile.Velocity = velocity;
    projectile.Damage = ModifierHelper::Scale(weapon.Damage, attackTotal);
    projectile.ExplosionRadius = weapon.ExplosionRadius;
    projectile.StartPosition = start;
    projectile.TargetPosition = GetAimPoint(start, targetPosition, velocity, targetVelocity);

    _transformPool->Add(entity).Position = start;
    Movable& movable = _movablePool->Add(entity);
    movable.Position = start;
    if (!ProjectileHelper::HasParabolicMovement(type))
    {
        // Straight flights keep the horizontal speed and run parallel to the line from the owner (not the
        // raised launch point) to the target at launch; they do not home. A target straight above or below
        // the owner gives a level flight in the projectile's own direction.
        const float dx = targetPosition.x - ownerPosition.x;
        const float vy = std::fabs(dx) > DirectionThreshold && velocity != 0.0f
                             ? (targetPosition.y - ownerPosition.y) / (dx / velocity)
                             : 0.0f;
        movable.Velocity = Vector2(velocity, vy);
    }

    Rotatable& rotatable = _rotatablePool->Add(entity);
    rotatable.Rotation = ProjectileHelper::DefaultRotation(type);
    rotatable.Velocity = ProjectileHelper::IsSpinning(type) ? SpinVelocity : 0.0f;
}

Vector2 ProjectileSystem::GetAimPoint(Vector2 start, Vector2 targetPosition, float velocity,
                                      float targetVelocity)
{
    const float distance = Vector2::Distance(start, targetPosition);
    // Where a shot of horizontal speed v meets a target walking at vt, with the straight distance as the
    // gap: d / (v - vt) * v ahead of the start. That point is used whenever it exists, is finite and lies
    // ahead in the direction of flight (or at the start, for a zero gap).
    const float closingSpeed = velocity - targetVelocity;
    if (closingSpeed != 0.0f)
    {
        const float lead = distance / closingSpeed * velocity;
        const bool ahead = velocity > 0.0f ? lead >= 0.0f : velocity < 0.0f && lead <= 0.0f;
        if (std::isfinite(lead) && ahead)
        {
            return {start.x + lead, targetPosition.y};
        }
    }
    // Otherwise there is no such point: v == vt, a shot that does not move, a quotient that overflows, or a
    // point behind the start (the target as fast or faster the same way, which the shot never meets). The aim
    // is then where a standing target would be met: the straight distance ahead in the direction of flight,
    // so the arc still goes forward and stays finite.
    const float ahead = velocity < 0.0f ? -distance : distance;
    return {start.x + ahead, targetPosition.y};
}

float ProjectileSystem::GetArcHeight(Vector2 start, Vector2 target, float x)
{
    const float halfSpan = Vector2::Distance(start, target) * 0.5f;
    if (halfSpan <= DirectionThreshold)
    {
        // Launched at its own aim point: there is no arc to follow.
        return target.y;
    }
    const float squaredHalfSpan = halfSpan * halfSpan;
    const float offset = x - start.x - halfSpan;  // from the top of the arc
    const float fall = squaredHalfSpan - offset * offset;
    if (offset < 0.0f)
    {
        return start.y + halfSpan / squaredHalfSpan * fall;
    }
    return target.y + (halfSpan - (target.y - start.y)) / squaredHalfSpan * fall;
}
}  // namespace Feature::Core

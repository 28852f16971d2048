#pragma once

#include "Feature.Core/Ecs/Enums/ProjectileType.h"

namespace Feature::Core
{
/// Fixed facts about how each kind of projectile flies and hits.
class ProjectileHelper
{
public:
    /// The sprite turns to face where the projectile is heading.
    static constexpr bool IsRotationFollowMovement(ProjectileType type)
    {
        return type == ProjectileType::Sword || type == ProjectileType::Arrow;
    }

    /// Hurts everything around its point of impact instead of only what it touched.
    static constexpr bool IsExplosive(ProjectileType type) { return type == ProjectileType::Bomb; }

    static constexpr bool IsSpinning(ProjectileType type)
    {
        return type == ProjectileType::Axe || type == ProjectileType::Bomb;
    }

    /// Destroyed by its first hit; an axe flies on through its targets.
    static constexpr bool IsDestructible(ProjectileType type) { return type != ProjectileType::Axe; }

    /// Flies in an arc towards its target point rather than straight.
    static constexpr bool HasParabolicMovement(ProjectileType type)
    {
        return type == ProjectileType::Bomb || type == ProjectileType::Arrow;
    }

    /// Fired by an enemy; hurts only the hero.
    static constexpr bool IsEnemy(ProjectileType type) { return type == ProjectileType::Pea; }

    /// Rotation of a new projectile's sprite, degrees: the sword sprite is drawn pointing up.
    static constexpr float DefaultRotation(ProjectileType type)
    {
        return type == ProjectileType::Sword ? 90.0f : 0.0f;
    }
};
}  // namespace Feature::Core

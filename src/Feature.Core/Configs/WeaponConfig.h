#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Stats of one weapon: an item weapon at one level, or an enemy kind's weapon.
class WeaponConfig
{
public:
    /// Base damage of one attack, before attack modifiers.
    int32_t Damage() const { return _damage; }
    /// Projectile speed, world units per second (horizontal for straight flights).
    float Velocity() const { return _velocity; }
    /// Seconds between two attacks.
    float AttackRate() const { return _attackRate; }
    /// Scale of the projectile's view.
    float ProjectileScale() const { return _projectileScale; }
    /// Radius of a bomb's explosion, world units.
    float ExplosionRadius() const { return _explosionRadius; }

private:
    friend class GameplayConfigReader;

    int32_t _damage = 10;
    float _velocity = 3.0f;
    float _attackRate = 5.0f;
    float _projectileScale = 1.0f;
    float _explosionRadius = 0.0f;
};
}  // namespace Feature::Core

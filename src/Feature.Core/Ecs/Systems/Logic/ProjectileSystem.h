#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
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
struct Movable;
struct Projectile;
struct ProjectileLaunchIntent;
struct Rotatable;
struct Transform;
struct Weapon;

/// Launches a projectile for every ProjectileLaunchIntent and flies the ones that do not fly straight:
/// bombs and arrows follow an arc from their launch point down to their aim point, arrows turn along it,
/// and swords turn to face their velocity. MoveSystem then moves everything.
class ProjectileSystem final : public Ecs::ISystem
{
public:
    /// Launch point relative to the owner's position, world units.
    static constexpr Vector2 PositionOffset{0.0f, 0.4f};
    /// Rotation speed of axes and bombs, degrees per second.
    static constexpr float SpinVelocity = -1000.0f;
    static constexpr float DegreesPerRadian = 57.29578f;
    /// A direction shorter than this counts as none.
    static constexpr float DirectionThreshold = 1e-5f;

    void Init(Ecs::SystemGroup& systems) override;
    /// Throws std::out_of_range for a weapon that has no projectile (a melee weapon).
    void Run(Ecs::SystemGroup& systems) override;

    /// Where a projectile launched from `start` with signed horizontal speed `velocity` aims at a target at
    /// `targetPosition` walking with horizontal speed `targetVelocity`: ahead by the time the projectile
    /// needs to close the straight distance, at the target's height. Where that point does not exist, is not
    /// finite or lies behind the start, the shot aims the straight distance ahead in its own direction.
    static Vector2 GetAimPoint(Vector2 start, Vector2 targetPosition, float velocity, float targetVelocity);
    /// Height of the arc from `start` to `target` at horizontal position `x`: two parabola halves meeting at
    /// the top, half the start-to-target distance above the start, over the middle.
    static float GetArcHeight(Vector2 start, Vector2 target, float x);

private:
    void Launch(int weaponEntity, int targetEntity);

    Ecs::World* _world = nullptr;
    Ecs::Filter* _projectileLaunchIntentFilter = nullptr;
    Ecs::Filter* _projectileFilter = nullptr;
    Ecs::Pool<ProjectileLaunchIntent>* _projectileLaunchIntentPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<Projectile>* _projectilePool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Movable>* _movablePool = nullptr;
    Ecs::Pool<Rotatable>* _rotatablePool = nullptr;
};
}  // namespace Feature::Core

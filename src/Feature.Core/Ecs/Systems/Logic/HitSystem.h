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
class GameplayContext;
struct HitIntent;
struct Unit;

/// Applies the frame's hits in order: each lowers its target's hit points by its damage reduced by the
/// target's own defence modifiers, capped at GeneralConfig::MaxDefense(). Modifiers recorded for every unit
/// of a kind do not reduce hits. A hit deals at least 0 and never takes hit points below 0; a hit on a unit
/// that is gone is dropped.
class HitSystem final : public Ecs::ISystem
{
public:
    explicit HitSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

    /// Damage a hit of `damage` deals to a unit whose own defence modifiers sum to `defenseTotal` (a
    /// fraction: 0.25 is 25 %): rounded to the nearest integer, halves to even, and never below 0.
    static float DealtDamage(int damage, float defenseTotal);

private:
    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _hitFilter = nullptr;
    Ecs::Pool<HitIntent>* _hitIntentPool = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
};
}  // namespace Feature::Core

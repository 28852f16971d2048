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
struct DestroyIntent;
struct EffectPlayIntent;
struct ExplosionIntent;
struct HitIntent;
struct Transform;

/// Carries out explosions: every unit within the radius, the hero included, takes the explosion's full
/// damage (no falloff, no side check), and the explosion effect plays at its centre.
class ExplosionSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _explosionFilter = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
    Ecs::Pool<ExplosionIntent>* _explosionIntentPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<HitIntent>* _hitIntentPool = nullptr;
    Ecs::Pool<EffectPlayIntent>* _effectPlayIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

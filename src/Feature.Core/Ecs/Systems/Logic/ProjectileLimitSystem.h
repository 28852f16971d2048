#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
class GameplayContext;
struct DestroyIntent;
struct Transform;

/// Removes projectiles that have fallen below the configured limit height (those that leave the screen
/// sideways are removed by their views).
class ProjectileLimitSystem final : public Ecs::ISystem
{
public:
    explicit ProjectileLimitSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    /// Projectiles not yet marked for destruction.
    Ecs::Filter* _projectileFilter = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

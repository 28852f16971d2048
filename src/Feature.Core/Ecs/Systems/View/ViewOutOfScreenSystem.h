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
struct Viewable;

/// Marks for destruction every entity whose scene object has left the game camera's view by more than half
/// a screen on any side, so thrown items, missed projectiles and anything else that leaves the battlefield
/// are removed once fully out of sight. A point exactly on the margin counts as gone. A dragged item's twin
/// is never marked: it ends with the drag.
class ViewOutOfScreenSystem final : public Ecs::ISystem
{
public:
    explicit ViewOutOfScreenSystem(const GameplayContext& gameplayContext);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _gameplayContext;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    Ecs::Filter* _viewableFilter = nullptr;
};
}  // namespace Feature::Core

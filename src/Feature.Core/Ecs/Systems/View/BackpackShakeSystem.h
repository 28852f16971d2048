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
struct BackpackShakeIntent;
struct Viewable;

/// Swings the backpack's object back and forth along one line while it carries a BackpackShakeIntent,
/// then puts it back exactly where it was and removes the intent.
class BackpackShakeSystem final : public Ecs::ISystem
{
public:
    explicit BackpackShakeSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    Ecs::Filter* _backpackShakeIntentFilter = nullptr;
    Ecs::Pool<BackpackShakeIntent>* _backpackShakeIntentPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
};
}  // namespace Feature::Core

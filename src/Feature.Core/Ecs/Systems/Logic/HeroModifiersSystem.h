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
struct DestroyIntent;
struct ModifierAddIntent;

/// Makes every death count: each new game after a death gives the heroes the configured death modifiers
/// once more, for as long as the simulation lives. The new hero is spawned later in the reset frame and so
/// already has them. A new game asked for while the hero still lives (NewGameRequest) follows no death
/// and gives none: restarting cannot be used to pile them up.
class HeroModifiersSystem final : public Ecs::ISystem
{
public:
    explicit HeroModifiersSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Pool<ModifierAddIntent>* _modifierAddIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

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
struct ModifierRemoveIntent;

/// Makes the enemies stronger each time the waves start a new pass (the configured loop modifiers once
/// more, for every enemy) and takes all of that away at a new game.
class EnemyModifiersSystem final : public Ecs::ISystem
{
public:
    explicit EnemyModifiersSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

    /// Asks for every enemy modifier to be removed this frame.
    void DestroyAllModifiers();

private:
    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _loopCompleteEventFilter = nullptr;
    Ecs::Pool<ModifierAddIntent>* _modifierAddIntentPool = nullptr;
    Ecs::Pool<ModifierRemoveIntent>* _modifierRemoveIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

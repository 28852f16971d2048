#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/EffectType.h"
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
struct Enemy;
struct GameEndEvent;
struct ItemDropIntent;
struct Transform;
struct Unit;

/// Removes the units left with no hit points. The hero's death ends the game (GameEndEvent) and plays the
/// hero's death effect; an enemy's death rolls an item drop where it fell and plays the enemy's death
/// effect. However many hits killed a unit in a frame, it dies once.
class DeathSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void PlayEffect(EffectType type, Vector2 position);

    Ecs::World* _world = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Enemy>* _enemyPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<GameEndEvent>* _gameEndEventPool = nullptr;
    Ecs::Pool<ItemDropIntent>* _itemDropIntentPool = nullptr;
    Ecs::Pool<EffectPlayIntent>* _effectPlayIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

#pragma once

#include "Feature.Core/Ecs/Enums/EnemyType.h"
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
class EnemyConfig;
class GameplayContext;
struct DestroyIntent;
struct Enemy;
struct EnemySpawnIntent;
struct Hero;
struct Movable;
struct Transform;
struct Unit;
struct Weapon;

/// Puts the fighting units into the world: the hero at initialisation and at every new game, and one enemy
/// for each EnemySpawnIntent, with stats from the configuration scaled by the modifiers present at spawn.
class UnitSpawnSystem final : public Ecs::ISystem
{
public:
    explicit UnitSpawnSystem(const GameplayContext& context);

    /// Fetches pools and filters, then spawns the first hero.
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void SpawnHero();
    void SpawnEnemy(EnemyType type);
    /// The configuration of an enemy kind; std::out_of_range for a value that is not a kind.
    const EnemyConfig& GetEnemyConfig(EnemyType type) const;

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Movable>* _movablePool = nullptr;
    Ecs::Pool<Enemy>* _enemyPool = nullptr;
    Ecs::Pool<Hero>* _heroPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<EnemySpawnIntent>* _enemySpawnIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _enemySpawnIntentFilter = nullptr;
    Ecs::Filter* _enemyFilter = nullptr;
};
}  // namespace Feature::Core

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
class GroupConfig;
class WaveConfig;
struct DestroyIntent;
struct Director;
struct EnemySpawnIntent;
struct ItemDropRemoveIntent;
struct LoopCompleteEvent;
struct Wave;
struct WaveCompleteEvent;

/// Paces the game: runs one wave at a time, spawning its groups of enemies as their delays pass, waits for a
/// clear battlefield and for every drop to fall into the backpack, then starts the next wave. The configured
/// waves repeat endlessly; each new pass raises a LoopCompleteEvent. Waves pause while there is no hero and
/// start over from number 0 at a new game.
class WaveSystem final : public Ecs::ISystem
{
public:
    /// Seconds before the first waiting drop turns into an item once the battlefield is clear.
    static constexpr float DropRemoveDelay = 0.5f;

    explicit WaveSystem(const GameplayContext& context);

    /// Fetches pools and filters and creates the director with no wave begun (-1).
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void RunWave(int waveEntity);
    void SpawnGroup(const GroupConfig& group);
    void CreateNextWave();
    /// Wave number N uses entry N modulo the table's length.
    const WaveConfig& GetWaveConfig(int number) const;
    int GetWaveCount() const;

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _enemyFilter = nullptr;
    Ecs::Filter* _directorFilter = nullptr;
    Ecs::Filter* _waveFilter = nullptr;
    Ecs::Filter* _itemDropFilter = nullptr;
    Ecs::Filter* _itemDropRemoveIntentFilter = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Pool<EnemySpawnIntent>* _enemySpawnIntentPool = nullptr;
    Ecs::Pool<Director>* _directorPool = nullptr;
    Ecs::Pool<Wave>* _wavePool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    Ecs::Pool<ItemDropRemoveIntent>* _itemDropRemoveIntentPool = nullptr;
    Ecs::Pool<WaveCompleteEvent>* _waveCompleteEventPool = nullptr;
    Ecs::Pool<LoopCompleteEvent>* _loopCompleteEventPool = nullptr;
};
}  // namespace Feature::Core

#include "Feature.Core/Ecs/Systems/Logic/WaveSystem.h"

#include <stdexcept>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Configs/GroupConfig.h"
#include "Feature.Core/Configs/WaveConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropRemoveIntent.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Wave.h"
#include "Feature.Core/Ecs/Components/WaveCompleteEvent.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Time.h"

namespace Feature::Core
{
WaveSystem::WaveSystem(const GameplayContext& context) : _context(context) {}

void WaveSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _enemyFilter = &_world->Filter<Enemy>().End();
    _directorFilter = &_world->Filter<Director>().End();
    _waveFilter = &_world->Filter<Wave>().End();
    _itemDropFilter = &_world->Filter<ItemDrop>().End();
    _itemDropRemoveIntentFilter = &_world->Filter<ItemDropRemoveIntent>().End();
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _heroFilter = &_world->Filter<Hero>().End();
    _enemySpawnIntentPool = &_world->GetPool<EnemySpawnIntent>();
    _directorPool = &_world->GetPool<Director>();
    _wavePool = &_world->GetPool<Wave>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _itemDropRemoveIntentPool = &_world->GetPool<ItemDropRemoveIntent>();
    _waveCompleteEventPool = &_world->GetPool<WaveCompleteEvent>();
    _loopCompleteEventPool = &_world->GetPool<LoopCompleteEvent>();

    const int director = _world->NewEntity();
    _directorPool->Add(director).WaveNumber = EcsWorldConstants::InvalidIndex;
}

void WaveSystem::Run(Ecs::SystemGroup&)
{
    const int waveEntity = _waveFilter->First();

    // A new game: drop the running wave and count from the first wave again. Nothing else this frame.
    if (_gameResetEventFilter->GetEntitiesCount() > 0)
    {
        if (waveEntity != EcsWorldConstants::InvalidIndex)
        {
            _destroyIntentPool->Add(waveEntity);
        }
        _directorPool->Get(_directorFilter->First()).WaveNumber = EcsWorldConstants::InvalidIndex;
        return;
    }

    // The game is over: neither the wave nor its clock advances until a new hero exists.
    if (_heroFilter->GetEntitiesCount() == 0)
    {
        return;
    }

    if (waveEntity != EcsWorldConstants::InvalidIndex)
    {
        RunWave(waveEntity);
        return;
    }

    if (_enemyFilter->GetEntitiesCount() > 0)
    {
        return;
    }
    if (_itemDropFilter->GetEntitiesCount() == 0)
    {
        CreateNextWave();
    }
    else if (_itemDropRemoveIntentFilter->GetEntitiesCount() == 0)
    {
        // Lives until the drop system has turned the last drop into an item; it marks the intent itself.
        const int intent = _world->NewEntity();
        _itemDropRemoveIntentPool->Add(intent).Delay = DropRemoveDelay;
    }
}

void WaveSystem::RunWave(int waveEntity)
{
    Wave& wave = _wavePool->Get(waveEntity);
    const auto& groups = GetWaveConfig(wave.Number).Groups();

    // All groups are out: the wave is over even if its last enemies still live.
    if (wave.GroupNumber >= static_cast<int>(groups.size()))
    {
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_waveCompleteEventPool);
        _destroyIntentPool->Add(waveEntity);
        return;
    }

    // The delay is compared with the time before this frame's delta, and a spawn frame already counts one
    // delta toward the next group.
    const GroupConfig& group = groups[static_cast<std::size_t>(wave.GroupNumber)];
    if (group.Delay() <= wave.Elapsed)
    {
        SpawnGroup(group);
        ++wave.GroupNumber;
        wave.Elapsed = 0.0f;
    }
    wave.Elapsed += Engine::Time::deltaTime();
}

void WaveSystem::SpawnGroup(const GroupConfig& group)
{
    // The configuration's enemy kinds are numbered like the simulation's.
    const auto type = static_cast<EnemyType>(static_cast<int>(group.Type()));
    for (int i = 0; i < group.Amount(); ++i)
    {
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_enemySpawnIntentPool).Type = type;
    }
}

void WaveSystem::CreateNextWave()
{
    Director& director = _directorPool->Get(_directorFilter->First());
    const int number = ++director.WaveNumber;

    const int waveEntity = _world->NewEntity();
    Wave& wave = _wavePool->Add(waveEntity);
    wave.Number = number;
    wave.GroupNumber = 0;
    wave.Elapsed = 0.0f;

    if (number != 0 && number % GetWaveCount() == 0)
    {
        OneFrameEntity::Add(*_world, *_destroyIntentPool, *_loopCompleteEventPool);
    }
}

const WaveConfig& WaveSystem::GetWaveConfig(int number) const
{
    const auto& waves = _context.Configs.GeneralConfig().Waves();
    return waves[static_cast<std::size_t>(number % GetWaveCount())];
}

int WaveSystem::GetWaveCount() const
{
    // The asset reader refuses an empty wave table; a table built otherwise must not reach a modulo by zero.
    const auto count = static_cast<int>(_context.Configs.GeneralConfig().Waves().size());
    if (count == 0)
    {
        throw std::out_of_range("waves: the wave table is empty");
    }
    return count;
}
}  // namespace Feature::Core

/*
 * Follows the game from outside by hooking the event raised after the view systems ran. Each such
 * pass is numbered, observed, optionally traced, shown to the automatic player and used to queue
 * the scripted touches of the next pass. Observe reads the entity pools and keeps the running
 * totals; a change of wave calls onWave. BeforeFrame is the second entry, called by the owner for
 * input tied to engine frames.
 */
#include "GameWatcher.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsController.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "Trace.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace App
{
namespace
{
std::string_view ItemTypeName(Feature::Core::ItemType type)
{
    // Nothing is answered here and is not looked up in ItemKinds.
    if (type == Feature::Core::ItemType::Nothing) return "Nothing";
    return Feature::Core::ItemKinds::Of(type).Name;
}
}  // namespace

GameWatcher::GameWatcher()
{
    // The handler captures this, so the object must stay at one address and the destructor must
    // remove the handler, or the event would call into a dead watcher.
    _handler = Feature::Core::EcsController::ViewSystemsRan().Add([this](Ecs::World& world)
                                                                  { OnViewSystemsRan(world); });
}

GameWatcher::~GameWatcher()
{
    Feature::Core::EcsController::ViewSystemsRan().Remove(_handler);
}

Engine::Camera* GameWatcher::FindGameplayCamera()
{
    for (Engine::Camera* camera : Engine::Camera::allCameras())
    {
        const Engine::GameObject* object = camera->gameObject();
        // The name may be on the camera's own object or on an ancestor, so the walk starts at the
        // camera and goes up to the root.
        for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent())
            if (t->gameObject()->name() == "GameplayCamera") return camera;
    }
    return Engine::Camera::main();
}

void GameWatcher::BeforeFrame(std::int64_t frame)
{
    if (_input) _input->QueueFrame(frame, FindGameplayCamera());
    if (_autoPlayer) _autoPlayer->BeforeFrame();
}

void GameWatcher::OnViewSystemsRan(Ecs::World& world)
{
    // Runs are numbered from 0: the first pass gets 0 and leaves the counter at 1.
    const std::int64_t sim = _simRuns++;
    // Observe comes before the trace and the automatic player, so the totals already include this
    // pass when they run.
    Observe(world);
    if (_trace != nullptr || _keepLastTraceLine)
    {
        const TraceFrame frame{Engine::Time::frameCount(), sim, Engine::Time::timeAsDouble(),
                               Engine::Time::deltaTime()};
        // Writing straight into the trace's buffer saves a copy, but leaves _line untouched. As
        // lastTraceLine reads _line, this path is closed when the line is to be kept.
        const bool inPlace = _trace != nullptr && !_keepLastTraceLine &&
                             Engine::FastPaths::On(Engine::FastPaths::Path::TraceLinesInPlace);
        if (inPlace)
        {
            WriteTraceLine(_trace->nextLine(), frame, world, ScreenState::Read());
            _trace->EndLine();
        }
        else
        {
            WriteTraceLine(_line, frame, world, ScreenState::Read());
            if (_trace != nullptr) _trace->WriteLine(_line.text());
        }
    }
    // The search goes through the cameras and their parents, so it is made only when the input or
    // the automatic player needs it.
    Engine::Camera* camera = nullptr;
    if (_input || _autoPlayer) camera = FindGameplayCamera();
    if (_autoPlayer) _autoPlayer->AfterSimulation(world, camera);
    // Queued now, read by the next run at the start of the next frame.
    if (_input) _input->QueueSim(sim + 1, camera);
}

void GameWatcher::Observe(Ecs::World& world)
{
    using namespace Feature::Core;
    auto& directorPool = world.GetPool<Director>();
    auto& endPool = world.GetPool<GameEndEvent>();
    auto& heroPool = world.GetPool<Hero>();
    auto& unitPool = world.GetPool<Unit>();
    auto& itemPool = world.GetPool<Item>();

    // The value -1 stands for no director and becomes wave 0 below, which is not reported.
    int waveNumber = -1;
    int heroHp = 0;
    int heroMaxHp = 0;
    int items = 0;
    bool ended = false;
    const int capacity = world.GetEntitiesCapacity();
    if (Engine::FastPaths::On(Engine::FastPaths::Path::WatcherPools))
    {
        // A handful of entities of a few kinds among thousands: ask the kinds' own lists. Where a kind has
        // several, the one of the highest index is the one the walk over every entity keeps.
        int director = -1, hero = -1;
        for (const int entity : directorPool.GetEntities())
            if (world.IsEntityAlive(entity)) director = std::max(director, entity);
        for (const int entity : endPool.GetEntities()) ended = ended || world.IsEntityAlive(entity);
        // A hero counts only if it also has a Unit, since the hit points are read from there; the
        // other branch has the same condition.
        for (const int entity : heroPool.GetEntities())
            if (world.IsEntityAlive(entity) && unitPool.Has(entity)) hero = std::max(hero, entity);
        for (const int entity : itemPool.GetEntities()) items += world.IsEntityAlive(entity) ? 1 : 0;
        if (director >= 0) waveNumber = directorPool.Get(director).WaveNumber;
        if (hero >= 0)
        {
            heroHp = unitPool.Get(hero).Hp;
            heroMaxHp = unitPool.Get(hero).MaxHp;
        }
    }
    else
    {
        // Indices rise, so a later match overwrites an earlier one and the highest index wins.
        for (int entity = 0; entity < capacity; ++entity)
        {
            if (!world.IsEntityAlive(entity)) continue;
            if (directorPool.Has(entity)) waveNumber = directorPool.Get(entity).WaveNumber;
            if (endPool.Has(entity)) ended = true;
            if (heroPool.Has(entity) && unitPool.Has(entity))
            {
                heroHp = unitPool.Get(entity).Hp;
                heroMaxHp = unitPool.Get(entity).MaxHp;
            }
            if (itemPool.Has(entity)) ++items;
        }
    }
    _items = items;
    if (ended)
    {
        ++_deaths;
        // _wave still holds the value of the previous pass here, because it is updated further
        // down. Zero means no death noted yet, so later deaths leave the first one alone.
        if (_firstDeathWave == 0) _firstDeathWave = _wave;
    }
    // WaveNumber counts from 0: a director at 0 gives wave 1.
    const int wave = waveNumber + 1;
    // Any difference counts, not just a rise, so a new game that falls from wave 7 to 1 is
    // reported as well. _bestWave stays at 7.
    if (wave == _wave) return;
    _wave = wave;
    if (wave <= 0) return;
    _bestWave = std::max(_bestWave, wave);
    if (!onWave) return;
    // Counted only for the wave line: a map in every frame costs more than the rest of the look.
    std::map<std::pair<ItemType, int>, int> counts;
    // The map is ordered by kind and then level, which keeps the levels of one kind together for
    // the text below.
    for (int entity = 0; entity < capacity; ++entity)
        if (world.IsEntityAlive(entity) && itemPool.Has(entity))
            ++counts[{itemPool.Get(entity).Type, itemPool.Get(entity).Level}];
    // Each death ends a game, so the current game's number is one more than the deaths: after two
    // deaths this is game 3.
    WaveLine line{_deaths + 1, wave, heroHp, heroMaxHp, {}};
    ItemType kind = ItemType::Nothing;
    for (const auto& [key, count] : counts)
    {
        // The name is written once, when the kind changes; further levels of the same kind just
        // add their " level:count" pair.
        if (key.first != kind)
        {
            if (!line.items.empty()) line.items += ", ";
            line.items += ItemTypeName(key.first);
            kind = key.first;
        }
        line.items += fmt::format(" {}:{}", key.second, count);
    }
    onWave(line);
}
}  // namespace App

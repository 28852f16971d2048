// Whole frames of the running simulation on the shipped asset pack, headless: the logic, view and destroy
// groups and one physics step (the engine's own fixed step included), with the allocations each frame makes.
//
// Counters: allocs_per_frame counts calls of operator new during the timed frames; instantiating_frames is
// the share of frames that made scene objects (launched projectiles, played effects, spawned units or
// items), which are expected to allocate (and so is the next frame, whose physics step gives the new objects
// their bodies); allocs_per_quiet_frame counts the frames that made none and followed one that made none.
// groups_us is the part of a frame spent in the logic, view and destroy groups, physics_group_us in the
// physics group; the rest is the engine's (the physics step, contact callbacks, animators, destruction).
// awake_bodies is the mean number of bodies the physics step found awake (what a pile at rest does not cost).
// Set KK_ALLOC_TRACE=1 to print where the quiet frames allocate (the first 20 allocations).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "GameScene.h"
#include "RawBoxPile.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/NullAudioBackend.h"
#include "engine/Debug.h"
#include "engine/Physics/Physics2D.h"
#if KK_SDL_MIXER
#include "sdlmixer/SdlMixerBackend.h"
#endif

namespace
{
using namespace Feature::Core;
using Diagnostics::AllocationCounter;
using GameBench::GameScene;
using GameBench::RawBoxPile;

/// The yardstick of the heavy battle: Box2D alone stepping this many awake boxes.
constexpr int RawBoxes = 300;

/// A layer nothing in the shipped pack uses.
constexpr int ProjectileLayer = 8;

bool TraceRequested()
{
    const char* trace = std::getenv("KK_ALLOC_TRACE");
    return trace != nullptr && std::string(trace) == "1";
}

/// Times one frame, counting its allocations.
struct FrameMeter
{
    benchmark::State& state;
    double allocations = 0.0;
    double instantiatingFrames = 0.0;
    double quietAllocations = 0.0;
    double quietFrames = 0.0;
    double groupSeconds = 0.0;
    double physicsGroupSeconds = 0.0;
    double launches = 0.0;
    double collisions = 0.0;
    bool previousInstantiated = true;
    bool trace = TraceRequested();
    double frames = 0.0;
    double awakeBodies = 0.0;
    bool failed = false;

    void Measure(GameScene& scene)
    {
        // Objects made in one frame get their physics bodies in the next frame's step: a frame is quiet when
        // neither it nor the one before made any. Only those are traced.
        AllocationCounter::SetTrace(trace && !previousInstantiated);
        AllocationCounter::HoldTraces(true);
        AllocationCounter::Start();
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        const auto made = static_cast<double>(AllocationCounter::Stop());
        allocations += made;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        frames += 1.0;
        awakeBodies += Engine::Physics2D::Current()->awakeBodyCount();
        groupSeconds += scene.LastFrame().groupSeconds;
        launches += scene.LastFrame().launches;
        collisions += scene.LastFrame().collisions;
        physicsGroupSeconds += scene.LastFrame().physicsGroupSeconds;
        const bool instantiated = scene.LastFrame().instantiating() > 0;
        if (instantiated)
        {
            instantiatingFrames += 1.0;
        }
        const bool quiet = !instantiated && !previousInstantiated;
        if (quiet)
        {
            quietAllocations += made;
            quietFrames += 1.0;
        }
        AllocationCounter::ReleaseTraces(quiet);
        previousInstantiated = instantiated;
        if (scene.LastFixedSteps() != 1 && !failed)
        {
            failed = true;
            state.SkipWithError("a frame did not hold exactly one physics step");
        }
    }

    void Report(GameScene& scene)
    {
        if (scene.Failures() > 0 && !failed)
        {
            state.SkipWithError(
                ("the simulation logged a failure: " + scene.Log().entries().back().text).c_str());
            return;
        }
        state.counters["allocs_per_frame"] = allocations / frames;
        state.counters["instantiating_frames"] = instantiatingFrames / frames;
        state.counters["quiet_frames"] = quietFrames / frames;
        state.counters["allocs_per_quiet_frame"] = quietFrames > 0.0 ? quietAllocations / quietFrames : 0.0;
        state.counters["groups_us"] = groupSeconds / frames * 1e6;
        state.counters["awake_bodies"] = awakeBodies / frames;
        state.counters["physics_group_us"] = physicsGroupSeconds / frames * 1e6;
        state.counters["launches_per_frame"] = launches / frames;
        state.counters["collisions_per_frame"] = collisions / frames;
        state.counters["enemies"] = scene.Count<Enemy>();
        state.counters["projectiles"] = scene.Count<Projectile>();
        state.counters["items"] = scene.Count<Item>();
    }
};

/// Marks the moment its LateUpdate runs: one before and one after the mixer time the mixer's share of a
/// frame.
class LateUpdateMark final : public Engine::ISubsystem
{
public:
    void LateUpdate(float) override { at = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point at;
};

/// The game's mixer on SDL2_mixer (on the dummy driver unless SDL_AUDIODRIVER names a device), timed.
struct Listener
{
    explicit Listener(Engine::Runtime& runtime)
    {
        runtime.AddSubsystem(&before, Engine::SubsystemOrder::Audio);
        mixer.AttachTo(runtime);
        runtime.AddSubsystem(&after, Engine::SubsystemOrder::Audio);
    }
    double Seconds() const { return std::chrono::duration<double>(after.at - before.at).count(); }

    LateUpdateMark before;
#if KK_SDL_MIXER
    Engine::AudioMixer mixer{std::make_unique<Engine::SdlMixerBackend>()};
#else
    Engine::AudioMixer mixer{std::make_unique<Engine::NullAudioBackend>()};
#endif
    LateUpdateMark after;
};

/// 200 enemies standing in reach, 20 hero weapons firing and 500 projectiles in flight: projectiles that
/// hit or leave are replaced before each frame (outside the timing), so every frame launches some. With
/// sound, the mixer hears every launch, hit and explosion; audio_us is its part of the frame.
void HeavyBattleFrame(benchmark::State& state, bool projectilesIgnoreEachOther, bool withSound = false)
{
    GameScene scene(GameScene::StandingCrowdInReach);
    if (projectilesIgnoreEachOther)
    {
        scene.SetProjectileLayer(ProjectileLayer);
    }
    std::unique_ptr<Listener> listener = withSound ? std::make_unique<Listener>(scene.Runtime()) : nullptr;
    constexpr int Enemies = 200;
    constexpr int Projectiles = 500;
    scene.SpawnEnemies(Enemies);
    scene.Frame();
    // Stacked on one spot every piercing axe would touch all 200 at once.
    scene.SpreadEnemiesAlongTheWalkway(Enemies);
    std::vector<int> weapons;
    const WeaponType kinds[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Bomb, WeaponType::Crossbow};
    for (int i = 0; i < 20; ++i)
    {
        weapons.push_back(scene.AddHeroWeapon(kinds[i % 4], 1 + i % 3));
    }
    std::vector<int> enemies(scene.World().Filter<Enemy>().End().GetEntities().begin(),
                             scene.World().Filter<Enemy>().End().GetEntities().end());
    std::size_t next = 0;
    auto topUp = [&]
    {
        for (int missing = Projectiles - scene.Count<Projectile>(); missing > 0; --missing, ++next)
        {
            scene.Launch(weapons[next % weapons.size()], enemies[next % enemies.size()]);
        }
    };
    for (int i = 0; i < 150; ++i)  // three seconds: the first wave of projectiles lands and is replaced
    {
        topUp();
        scene.Frame();
    }
    // The raw step is timed between the frames, so both meet the same load on a shared machine.
    RawBoxPile raw(RawBoxes);
    double rawSeconds = 0.0;
    FrameMeter meter{state};
    double audioSeconds = 0.0;
    const std::uint64_t started = listener ? listener->mixer.startedCount() : 0;
    const std::uint64_t refused = listener ? listener->mixer.refusedCount() : 0;
    for (auto _ : state)
    {
        topUp();
        meter.Measure(scene);
        audioSeconds += listener ? listener->Seconds() : 0.0;
        const auto start = std::chrono::steady_clock::now();
        raw.Step();
        rawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    AllocationCounter::SetTrace(false);
    meter.Report(scene);
    state.counters["raw_step_us"] = rawSeconds / meter.frames * 1e6;
    state.counters["raw_awake"] = raw.Awake();
    if (listener)
    {
        state.counters["audio_us"] = audioSeconds / meter.frames * 1e6;
        state.counters["voices_started_per_frame"] =
            static_cast<double>(listener->mixer.startedCount() - started) / meter.frames;
        state.counters["voices_refused_per_frame"] =
            static_cast<double>(listener->mixer.refusedCount() - refused) / meter.frames;
    }
}
void BM_HeavyBattleFrame(benchmark::State& state)
{
    HeavyBattleFrame(state, false);
}
BENCHMARK(BM_HeavyBattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

/// The same battle heard through the game's mixer.
void BM_HeavyBattleFrameWithSound(benchmark::State& state)
{
    HeavyBattleFrame(state, false, true);
}
BENCHMARK(BM_HeavyBattleFrameWithSound)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100);

/// The same battle with projectiles on a layer of their own that does not collide with itself.
void BM_HeavyBattleFrameProjectileLayer(benchmark::State& state)
{
    HeavyBattleFrame(state, true);
}
BENCHMARK(BM_HeavyBattleFrameProjectileLayer)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500);

/// 60 items settled in the backpack (10 of them weapons) and 50 enemies come to the hero: the weapons fire
/// at their own rates and the enemies strike back.
void BM_BackpackFrame(benchmark::State& state)
{
    GameScene scene(
        [](nlohmann::json& config)
        {
            GameScene::ImmortalUnitsNoWaves(config);
            // Smaller items, so that all 60 fit below the limit line and none is removed.
            for (const char* kind : {"bombScale", "shieldScale", "swordScale", "axeScale", "crossbowScale",
                                     "runeAttackScale", "runeDefenseScale"})
            {
                config[kind] = {{"x", 0.6}, {"y", 0.6}};
            }
        });
    scene.SpawnEnemies(50);
    const std::pair<ItemType, int> kinds[] = {{ItemType::Sword, 3},       {ItemType::Axe, 3},
                                              {ItemType::Bomb, 2},        {ItemType::Crossbow, 2},
                                              {ItemType::Shield, 17},     {ItemType::RuneAttack, 17},
                                              {ItemType::RuneDefense, 16}};
    for (const auto& [type, count] : kinds)
    {
        scene.SpawnItems(type, 1, count);
    }
    // Items enter one after the other; this is long enough for all 60 to fall in and come to rest.
    scene.RunSeconds(40.0f);
    FrameMeter meter{state};
    for (auto _ : state)
    {
        meter.Measure(scene);
    }
    AllocationCounter::SetTrace(false);
    meter.Report(scene);
    state.counters["weapons"] = scene.Count<Weapon>() - scene.Count<Enemy>();
}
BENCHMARK(BM_BackpackFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
/// Box2D alone, stepping the yardstick's awake boxes.
void BM_RawBox2DStep(benchmark::State& state)
{
    RawBoxPile raw(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        raw.Step();
    }
    state.counters["awake"] = raw.Awake();
}
BENCHMARK(BM_RawBox2DStep)->Arg(RawBoxes)->ArgName("boxes")->Unit(benchmark::kMicrosecond);

/// How a frame grows with the crowd: enemies standing in the hero's reach, items settled in the backpack
/// and, with projectiles, a sixth of the items weapons that fire at the enemies (without, the items are
/// shields and runes and nobody is in reach of anybody, so nothing attacks).
void BM_ScalingFrame(benchmark::State& state)
{
    const int enemies = static_cast<int>(state.range(0));
    const int items = static_cast<int>(state.range(1));
    const bool projectiles = state.range(2) != 0;
    GameScene scene(
        [projectiles](nlohmann::json& config)
        {
            GameScene::ImmortalUnitsNoWaves(config);
            config["hero"]["range"] = projectiles ? 9.0 : 0.0;
            for (const char* kind : {"enemyBoss", "enemyNormal", "enemyRange", "enemyElite"})
            {
                config[kind]["velocity"] = 0.0;
                if (!projectiles)
                {
                    config[kind]["range"] = 0.0;
                }
            }
            for (const char* kind : {"bombScale", "shieldScale", "swordScale", "axeScale", "crossbowScale",
                                     "runeAttackScale", "runeDefenseScale"})
            {
                config[kind] = {{"x", 0.4}, {"y", 0.4}};
            }
            config["spawnDelay"] = 0.05;
            config["limitLinePosition"] = 1000.0;
        });
    scene.SpawnEnemies(enemies);
    scene.Frame();
    scene.SpreadEnemiesAlongTheWalkway(enemies);
    const ItemType weaponKinds[] = {ItemType::Sword, ItemType::Axe, ItemType::Bomb, ItemType::Crossbow};
    const ItemType otherKinds[] = {ItemType::Shield, ItemType::RuneAttack, ItemType::RuneDefense};
    for (int i = 0; i < items; ++i)
    {
        if (projectiles && i % 6 == 0)
        {
            scene.SpawnItems(weaponKinds[(i / 6) % 4], 1, 1);
        }
        else
        {
            scene.SpawnItems(otherKinds[i % 3], 1, 1);
        }
    }
    scene.RunSeconds(0.05f * static_cast<float>(items) + 10.0f);
    FrameMeter meter{state};
    for (auto _ : state)
    {
        meter.Measure(scene);
    }
    AllocationCounter::SetTrace(false);
    meter.Report(scene);
}
BENCHMARK(BM_ScalingFrame)
    ->ArgsProduct({{10, 50, 200, 1000}, {10, 60, 200}, {0, 1}})
    ->ArgNames({"enemies", "items", "projectiles"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
}  // namespace

int main(int argc, char** argv)
{
    Engine::Debug::SetStderrEnabled(false);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

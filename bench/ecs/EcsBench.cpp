/*
 * Measures iterating, creating and deleting entities, and adding and removing components, at a
 * million entities a time. The three iteration benchmarks share one Crowd, built on first use;
 * they change its component values but never which entities it holds. The others work on worlds of
 * their own, so their creating and deleting cannot disturb that crowd. Each benchmark ends in
 * CountEntities, which turns its totals into a time per entity.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "ecs/World.h"

namespace
{
constexpr int EntityCount = 1'000'000;

struct Position
{
    float x;
    float y;
};
struct Velocity
{
    float x;
    float y;
};
struct Acceleration
{
    float x;
    float y;
};

// Reports the mean time per entity ("per_entity", in seconds with an SI prefix) next to the totals.
void CountEntities(benchmark::State& state, int perIteration)
{
    state.SetItemsProcessed(state.iterations() * perIteration);
    // The rate flag multiplies the value by the iterations and divides by the time; the invert
    // flag then takes the reciprocal. A million entities over 10 iterations in 0.02 s give 5e8 per
    // second, shown as 2 ns per entity.
    state.counters["per_entity"] = benchmark::Counter(
        perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One million entities with all three components, created in order.
struct Crowd
{
    Crowd()
        : positions(world.GetPool<Position>()),
          velocities(world.GetPool<Velocity>()),
          accelerations(world.GetPool<Acceleration>())
    {
        for (int i = 0; i < EntityCount; ++i)
        {
            const int entity = world.NewEntity();
            positions.Add(entity) = {static_cast<float>(i), 0.0f};
            velocities.Add(entity) = {1.0f, 0.5f};
            accelerations.Add(entity) = {0.0f, -0.1f};
        }
    }

    // Must stay above the pool references: members are initialised in declaration order, and
    // GetPool needs a finished world. Both size hints equal the entity count, so the world is told
    // its final size up front.
    Ecs::World world{Ecs::WorldConfig{.Entities = EntityCount, .PoolDenseSize = EntityCount}};
    Ecs::Pool<Position>& positions;
    Ecs::Pool<Velocity>& velocities;
    Ecs::Pool<Acceleration>& accelerations;
};

// The static is built by the first caller, before its timed loop starts, and lives until the
// program ends. A run that selects no iteration benchmark never pays for it.
Crowd& SharedCrowd()
{
    static Crowd crowd;
    return crowd;
}

void BM_IterateOneComponent(benchmark::State& state)
{
    Crowd& crowd = SharedCrowd();
    Ecs::Filter& filter = crowd.world.Filter<Position>().End();
    for (auto _ : state)
    {
        for (int entity : filter)
        {
            Position& position = crowd.positions.Get(entity);
            position.x += 1.0f;
            position.y -= 1.0f;
        }
        // Makes the compiler treat the writes as observed, so it cannot drop or merge the updates
        // across iterations.
        benchmark::ClobberMemory();
    }
    CountEntities(state, filter.GetEntitiesCount());
}

void BM_IterateTwoComponents(benchmark::State& state)
{
    Crowd& crowd = SharedCrowd();
    Ecs::Filter& filter = crowd.world.Filter<Position>().Inc<Velocity>().End();
    for (auto _ : state)
    {
        for (int entity : filter)
        {
            Position& position = crowd.positions.Get(entity);
            Velocity& velocity = crowd.velocities.Get(entity);
            position.x += velocity.x;
            position.y += velocity.y;
            // Writing velocity as well makes the loop store to both pools. The smaller value
            // carries over into later iterations and into other benchmarks on the shared crowd.
            velocity.x *= 0.99f;
        }
        benchmark::ClobberMemory();
    }
    CountEntities(state, filter.GetEntitiesCount());
}

void BM_IterateThreeComponents(benchmark::State& state)
{
    Crowd& crowd = SharedCrowd();
    Ecs::Filter& filter = crowd.world.Filter<Position>().Inc<Velocity>().Inc<Acceleration>().End();
    for (auto _ : state)
    {
        for (int entity : filter)
        {
            Position& position = crowd.positions.Get(entity);
            Velocity& velocity = crowd.velocities.Get(entity);
            Acceleration& acceleration = crowd.accelerations.Get(entity);
            // Velocity is updated first, so position moves by the new value: on an untouched crowd
            // y velocity goes from 0.5 to about 0.4, and position.y from 0 to about 0.4.
            velocity.x += acceleration.x;
            velocity.y += acceleration.y;
            position.x += velocity.x;
            position.y += velocity.y;
            acceleration.y *= 0.99f;
        }
        benchmark::ClobberMemory();
    }
    CountEntities(state, filter.GetEntitiesCount());
}

void CreateMillion(Ecs::World& world)
{
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    for (int i = 0; i < EntityCount; ++i)
    {
        const int entity = world.NewEntity();
        positions.Add(entity).x = static_cast<float>(i);
        velocities.Add(entity).x = 1.0f;
    }
}

// Deletes by id from 0 upwards, so the caller's live entities must hold exactly the ids 0 to count
// - 1.
void DeleteAll(Ecs::World& world, int count)
{
    for (int entity = 0; entity < count; ++entity)
    {
        world.DelEntity(entity);
    }
}

// A world that has held a million entities before: creation reuses its capacity.
void BM_CreateTwoComponentEntities_WarmWorld(benchmark::State& state)
{
    Ecs::World world;
    CreateMillion(world);
    DeleteAll(world, EntityCount);
    for (auto _ : state)
    {
        CreateMillion(world);
        state.PauseTiming();
        // Emptying the world is left out of the time, and it must happen in each iteration, or the
        // next CreateMillion would add a second million.
        DeleteAll(world, EntityCount);
        state.ResumeTiming();
    }
    CountEntities(state, EntityCount);
}

// A new world with default size hints per iteration: creation includes every growth step.
void BM_CreateTwoComponentEntities_NewWorld(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Held by pointer so that the world can be destroyed while the clock is stopped; a local
        // object would be destroyed with it running.
        auto world = std::make_unique<Ecs::World>();
        CreateMillion(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    CountEntities(state, EntityCount);
}

// The world is refilled off the clock, so only DelEntity calls are timed, each on an entity with
// two components.
void BM_DeleteTwoComponentEntities(benchmark::State& state)
{
    Ecs::World world;
    for (auto _ : state)
    {
        state.PauseTiming();
        CreateMillion(world);
        state.ResumeTiming();
        DeleteAll(world, EntityCount);
    }
    CountEntities(state, EntityCount);
}

// Adds a component to a million entities and removes it again, with a filter watching the pair.
void BM_AddAndRemoveComponent(benchmark::State& state)
{
    Ecs::World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    // Made before the entities exist and never iterated: it is here so that adding and removing a
    // velocity includes the cost of keeping a filter up to date.
    Ecs::Filter& moving = world.Filter<Position>().Inc<Velocity>().End();
    for (int i = 0; i < EntityCount; ++i)
    {
        // Entities start with a position only, so none matches the filter until its velocity is
        // added.
        positions.Add(world.NewEntity());
    }
    for (auto _ : state)
    {
        for (int entity = 0; entity < EntityCount; ++entity)
        {
            velocities.Add(entity).x = 1.0f;
        }
        // Removing every velocity returns the world to its starting state for the next iteration.
        // The time per entity therefore covers one add plus one removal.
        for (int entity = 0; entity < EntityCount; ++entity)
        {
            velocities.Del(entity);
        }
        benchmark::DoNotOptimize(moving.GetEntitiesCount());
    }
    CountEntities(state, EntityCount);
}
}  // namespace

// By default benchmarks run in the order registered, so the crowd built here stays in memory while
// the later ones run.
BENCHMARK(BM_IterateOneComponent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateTwoComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateThreeComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTwoComponentEntities_WarmWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTwoComponentEntities_NewWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTwoComponentEntities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAndRemoveComponent)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ecs/World.h"

namespace
{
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
struct Hit
{
    int damage;
};
struct DestroyIntent
{
};

// A frame shaped like the game's: spawn units, make intents on fresh entities inside loops, react to
// them, mark some for destruction, and delete the marked ones at the end.
struct Simulation
{
    explicit Simulation(Ecs::World& world)
        : world(world),
          positions(world.GetPool<Position>()),
          velocities(world.GetPool<Velocity>()),
          hits(world.GetPool<Hit>()),
          destroys(world.GetPool<DestroyIntent>()),
          moving(world.Filter<Position>().Inc<Velocity>().Exc<DestroyIntent>().End()),
          hitFilter(world.Filter<Hit>().End()),
          stopped(world.Filter<Position>().Exc<Velocity>().End()),
          destroyFilter(world.Filter<DestroyIntent>().End())
    {
    }

    void Frame()
    {
        for (int i = 0; i < 600; ++i)  // beyond the default capacities of 512
        {
            const int unit = world.NewEntity();
            positions.Add(unit).x = static_cast<float>(i);
            velocities.Add(unit).x = 1.0f;
        }
        for (int unit : moving)
        {
            positions.Get(unit).x += velocities.Get(unit).x;
            if (unit % 3 == 0)
            {
                const int hit = world.NewEntity();
                hits.Add(hit).damage = unit;
                destroys.Add(hit);
            }
            if (unit % 2 == 0)
            {
                velocities.Del(unit);
            }
        }
        for (int hit : hitFilter)
        {
            for (int other : hitFilter)  // nested loop over the same filter
            {
                (void)other;
            }
            destroys.Add(hit);  // a second time: no change
        }
        for (int unit : moving)
        {
            destroys.Add(unit);
        }
        // A helper may ask for a filter that exists already; that must not allocate either.
        Ecs::Filter& stoppedAgain = world.Filter<Position>().Exc<Velocity>().End();
        EXPECT_EQ(&stoppedAgain, &stopped);
        for (int entity : stoppedAgain)
        {
            destroys.Add(entity);
        }
        for (int entity : destroyFilter)
        {
            world.DelEntity(entity);
        }
    }

    Ecs::World& world;
    Ecs::Pool<Position>& positions;
    Ecs::Pool<Velocity>& velocities;
    Ecs::Pool<Hit>& hits;
    Ecs::Pool<DestroyIntent>& destroys;
    Ecs::Filter& moving;
    Ecs::Filter& hitFilter;
    Ecs::Filter& stopped;
    Ecs::Filter& destroyFilter;
};

TEST(SteadyState, AFrameAfterWarmUpAllocatesNothing)
{
    Ecs::World world;
    Simulation simulation(world);
    simulation.Frame();
    ASSERT_EQ(world.GetEntitiesCount(), 0);

    Diagnostics::AllocationCounter::Start();
    simulation.Frame();
    simulation.Frame();
    EXPECT_EQ(Diagnostics::AllocationCounter::Stop(), 0u);
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

// The counter itself works: a growing world is seen allocating.
TEST(SteadyState, CounterSeesTheWarmUpFrame)
{
    Ecs::World world;
    Simulation simulation(world);
    Diagnostics::AllocationCounter::Start();
    simulation.Frame();
    EXPECT_GT(Diagnostics::AllocationCounter::Stop(), 0u);
}
}  // namespace

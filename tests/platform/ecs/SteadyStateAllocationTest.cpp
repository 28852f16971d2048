#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "ecs/World.h"

// Every allocation of this test program goes through these; they are counted only while a test asks.
namespace
{
bool g_counting = false;
long g_allocations = 0;

void* Allocate(std::size_t size)
{
    if (g_counting)
    {
        ++g_allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (g_counting)
    {
        ++g_allocations;
    }
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
    {
        return memory;
    }
    throw std::bad_alloc();
}

// Counts the allocations made while it lives.
class AllocationCounter
{
public:
    AllocationCounter()
    {
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationCounter() { g_counting = false; }
    long Count() const { return g_allocations; }
};
}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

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

    long allocations = 0;
    {
        AllocationCounter counter;
        simulation.Frame();
        simulation.Frame();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

// The counter itself works: a growing world is seen allocating.
TEST(SteadyState, CounterSeesTheWarmUpFrame)
{
    Ecs::World world;
    Simulation simulation(world);
    AllocationCounter counter;
    simulation.Frame();
    EXPECT_GT(counter.Count(), 0);
}
}  // namespace

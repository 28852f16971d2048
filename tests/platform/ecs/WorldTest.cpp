/*
 * Checks the entity side of Ecs::World: how indices are handed out and reused, what deletion does
 * to components and filters, and how size hints and Destroy behave. The tests work on the plain
 * int indices that NewEntity returns and then ask the world, its pools and its filters whether
 * they agree. In a fresh world these indices count up from 0, and several tests rely on that to
 * predict which entity holds which value. The last test has two forms, because deleting a dead
 * entity asserts in debug builds and is ignored in release builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/World.h"

namespace
{
struct Position
{
    float x;
    float y;
};
struct Health
{
    int hp;
};
struct Marked
{
};

// "+" creates an entity, "-N" deletes entity N.
struct IndexReuseCase
{
    const char* name;
    std::vector<std::string> steps;
    // The index each "+" step must return, in step order; "-N" steps add nothing here.
    std::vector<int> created;
};

class IndexReuse : public testing::TestWithParam<IndexReuseCase>
{
};

TEST_P(IndexReuse, HandsOutIndicesLastFreedFirst)
{
    Ecs::World world;
    std::vector<int> created;
    for (const std::string& step : GetParam().steps)
    {
        if (step == "+")
        {
            created.push_back(world.NewEntity());
        }
        else
        {
            // Drops the minus sign, so "-3" deletes entity 3.
            world.DelEntity(std::stoi(step.substr(1)));
        }
    }
    EXPECT_EQ(created, GetParam().created);
}

// In most_recently_freed_first, 0 to 3 are created and then 1, 3 and 0 are freed. The next three
// creations take them back in reverse order as 0, 3, 1, and with no freed index left the last one
// gets the fresh index 4.
INSTANTIATE_TEST_SUITE_P(
    World, IndexReuse,
    testing::Values(IndexReuseCase{"fresh_indices_count_up", {"+", "+", "+"}, {0, 1, 2}},
                    IndexReuseCase{"freed_index_is_reused", {"+", "+", "-0", "+", "+"}, {0, 1, 0, 2}},
                    IndexReuseCase{"most_recently_freed_first",
                                   {"+", "+", "+", "+", "-1", "-3", "-0", "+", "+", "+", "+"},
                                   {0, 1, 2, 3, 0, 3, 1, 4}},
                    IndexReuseCase{"reuse_then_fresh_again", {"+", "-0", "+", "+"}, {0, 0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(World, DeletingAnEntityRemovesAllItsComponents)
{
    Ecs::World world;
    auto& positions = world.GetPool<Position>();
    auto& healths = world.GetPool<Health>();
    auto& marks = world.GetPool<Marked>();
    const int kept = world.NewEntity();
    healths.Add(kept).hp = 7;
    const int doomed = world.NewEntity();
    positions.Add(doomed);
    healths.Add(doomed).hp = 3;
    marks.Add(doomed);
    ASSERT_EQ(world.GetComponentsCount(doomed), 3);

    world.DelEntity(doomed);

    EXPECT_FALSE(world.IsEntityAlive(doomed));
    EXPECT_FALSE(positions.Has(doomed));
    EXPECT_FALSE(healths.Has(doomed));
    EXPECT_FALSE(marks.Has(doomed));
    EXPECT_EQ(world.GetEntitiesCount(), 1);
    // Both entities had a Health, so this shows that removing one leaves the other's value in
    // place.
    EXPECT_EQ(healths.Get(kept).hp, 7);
    // The reused index starts empty.
    EXPECT_EQ(world.NewEntity(), doomed);
    EXPECT_EQ(world.GetComponentsCount(doomed), 0);
    EXPECT_FALSE(healths.Has(doomed));
}

TEST(World, EntityWithoutComponentsLivesUntilDeleted)
{
    Ecs::World world;
    const int entity = world.NewEntity();
    EXPECT_TRUE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetEntitiesCount(), 1);
    world.DelEntity(entity);
    EXPECT_FALSE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

TEST(World, IsEntityAliveIsFalseForIndicesNeverHandedOut)
{
    Ecs::World world;
    world.NewEntity();
    EXPECT_FALSE(world.IsEntityAlive(Ecs::InvalidIndex));
    // Index 1 would be the next fresh one and 100000 is far beyond it; both must answer false
    // rather than fail.
    EXPECT_FALSE(world.IsEntityAlive(1));
    EXPECT_FALSE(world.IsEntityAlive(100000));
}

// Size hints of one force every store to grow: entities, per-entity component lists, pools, filters.
TEST(World, TinySizeHintsGrowWithoutLosingData)
{
    Ecs::World world(Ecs::WorldConfig{1, 1, 1, 1, 1, 1, 1});
    auto& positions = world.GetPool<Position>();
    auto& healths = world.GetPool<Health>();
    auto& marks = world.GetPool<Marked>();
    // Created before any entity exists, so it can only reach 300 entries by being updated as each
    // Health is added.
    auto& withHealth = world.Filter<Health>().End(1);
    constexpr int count = 300;
    for (int i = 0; i < count; ++i)
    {
        const int entity = world.NewEntity();
        // Each value equals the entity's index, because a fresh world hands out 0 to 299 in order.
        // The loop below can therefore tell if growth moved or lost a component.
        positions.Add(entity).x = static_cast<float>(i);
        healths.Add(entity).hp = i;
        marks.Add(entity);
    }
    ASSERT_EQ(withHealth.GetEntitiesCount(), count);
    for (int entity = 0; entity < count; ++entity)
    {
        ASSERT_EQ(world.GetComponentsCount(entity), 3);
        EXPECT_EQ(positions.Get(entity).x, static_cast<float>(entity));
        EXPECT_EQ(healths.Get(entity).hp, entity);
    }
    for (int entity = 0; entity < count; ++entity)
    {
        world.DelEntity(entity);
    }
    EXPECT_EQ(world.GetEntitiesCount(), 0);
    // Deleting the entities must also empty the pools; counts are not negative, so a sum of zero
    // means each one is zero.
    EXPECT_EQ(positions.GetCount() + healths.GetCount() + marks.GetCount(), 0);
    EXPECT_EQ(withHealth.GetEntitiesCount(), 0);
}

TEST(World, ZeroAndNegativeHintsMeanDefaults)
{
    Ecs::World zero(Ecs::WorldConfig{0, 0, 0, 0, 0, 0, 0});
    Ecs::World negative(Ecs::WorldConfig{-1, -1, -1, -1, -1, -1, -1});
    for (Ecs::World* world : {&zero, &negative})
    {
        EXPECT_EQ(world->GetEntitiesCapacity(), Ecs::WorldConfig::Default);
        const int entity = world->NewEntity();
        world->GetPool<Health>().Add(entity).hp = 5;
        EXPECT_EQ(world->GetPool<Health>().Get(entity).hp, 5);
    }
}

TEST(World, DestroyDeletesEverything)
{
    Ecs::World world;
    const int entity = world.NewEntity();
    world.GetPool<Health>().Add(entity);
    // Registers a filter, so that the filter count checked after Destroy has something to drop to
    // zero from.
    world.Filter<Health>().End();
    ASSERT_TRUE(world.IsAlive());

    world.Destroy();

    EXPECT_FALSE(world.IsAlive());
    EXPECT_FALSE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetEntitiesCount(), 0);
    EXPECT_EQ(world.GetPoolsCount(), 0);
    EXPECT_EQ(world.GetFiltersCount(), 0);
    world.Destroy();  // a second call is harmless
    EXPECT_FALSE(world.IsAlive());
}

// Deleting an entity twice is a programming error: an assert in debug builds. In release builds the
// second call must not put the index on the free list again, or two new entities would share it.
TEST(World, DeletingADeadEntityNeverDuplicatesItsIndex)
{
#ifdef NDEBUG
    // With index 0 on the free list twice, both creations below would return 0.
    Ecs::World world;
    const int entity = world.NewEntity();
    world.DelEntity(entity);
    world.DelEntity(entity);
    const int first = world.NewEntity();
    const int second = world.NewEntity();
    EXPECT_NE(first, second);
    EXPECT_EQ(world.GetEntitiesCount(), 2);
#else
    // Runs the block in a child process, which must die with this text in its error output; the
    // test process itself goes on.
    EXPECT_DEATH(
        {
            Ecs::World world;
            const int entity = world.NewEntity();
            world.DelEntity(entity);
            world.DelEntity(entity);
        },
        "deleting a dead entity");
#endif
}
}  // namespace

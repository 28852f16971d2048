/*
 * Checks how a pool stores one component type per entity and how that ties in with the entity's
 * life. Adding gives a zeroed component or the one already there, deleting an absent one does
 * nothing, and losing the last component deletes the entity and frees its index. Further cases
 * cover references to pools, separate worlds, and the checks present only when NDEBUG is not
 * defined. Several tests therefore add a DestroyMark just to keep an entity alive while its Stats
 * are removed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "ecs/World.h"

namespace
{
struct Stats
{
    int hp;
    float speed;
    int target;
};
struct DestroyMark
{
};
template <int N>
struct Numbered
{
    int value;
};

TEST(Pool, AddGivesZeroedComponentEvenInAReusedSlot)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    const int entity = world.NewEntity();
    // Fills every field with a non-zero value, so leftovers would show after the slot is used
    // again.
    stats.Add(entity) = {9, 2.5f, 4};
    world.GetPool<DestroyMark>().Add(entity);  // keeps the entity alive when Stats goes
    stats.Del(entity);

    const Stats& fresh = stats.Add(entity);

    EXPECT_EQ(fresh.hp, 0);
    EXPECT_EQ(fresh.speed, 0.0f);
    EXPECT_EQ(fresh.target, 0);
}

TEST(Pool, AddingAComponentTwiceLeavesTheEntityUnchanged)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    auto& marks = world.GetPool<DestroyMark>();
    auto& marked = world.Filter<DestroyMark>().End();
    const int entity = world.NewEntity();
    stats.Add(entity).hp = 12;
    marks.Add(entity);

    // Gives back the existing component with hp still 12. A second zeroed one would lose data held
    // by the caller.
    Stats& again = stats.Add(entity);
    marks.Add(entity);

    EXPECT_EQ(again.hp, 12);
    EXPECT_EQ(&again, &stats.Get(entity));
    EXPECT_EQ(world.GetComponentsCount(entity), 2);
    EXPECT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(marked.GetEntitiesCount(), 1);
    // One Del undoes it: no second copy was recorded anywhere.
    marks.Del(entity);
    EXPECT_EQ(marked.GetEntitiesCount(), 0);
    EXPECT_EQ(world.GetComponentsCount(entity), 1);
}

TEST(Pool, DeletingTheLastComponentDeletesTheEntity)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    auto& marks = world.GetPool<DestroyMark>();
    const int entity = world.NewEntity();
    stats.Add(entity);
    marks.Add(entity);

    // The mark is still there, so the entity survives this. Deleting the mark takes its last
    // component and the entity with it.
    stats.Del(entity);
    ASSERT_TRUE(world.IsEntityAlive(entity));
    marks.Del(entity);

    EXPECT_FALSE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetEntitiesCount(), 0);
    EXPECT_EQ(world.NewEntity(), entity);
}

TEST(Pool, DeletingAnAbsentComponentDoesNothing)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    auto& marks = world.GetPool<DestroyMark>();
    const int entity = world.NewEntity();
    marks.Add(entity);

    // The entity is alive but has no Stats. The next two calls pass indexes that belong to no
    // entity, and these must be harmless too.
    stats.Del(entity);
    stats.Del(Ecs::InvalidIndex);
    stats.Del(1000);

    EXPECT_TRUE(world.IsEntityAlive(entity));
    EXPECT_EQ(world.GetComponentsCount(entity), 1);
}

TEST(Pool, DeletingFromTheMiddleKeepsOtherEntitiesValues)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    for (int i = 0; i < 5; ++i)
    {
        // In a new world indexes run from 0 to 4, so hp is 100 plus the index and shows whether a
        // value ended up with the wrong entity.
        stats.Add(world.NewEntity()).hp = 100 + i;
    }
    stats.Del(1);
    stats.Del(3);
    for (int entity : {0, 2, 4})
    {
        EXPECT_EQ(stats.Get(entity).hp, 100 + entity) << "entity " << entity;
    }
    EXPECT_EQ(stats.GetCount(), 3);
}

TEST(Pool, HasIsFalseForAnyIndexWithoutTheComponent)
{
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    const int dead = world.NewEntity();
    stats.Add(dead);
    world.DelEntity(dead);
    // Covers no index at all, a deleted entity, and indexes this world has not handed out, up to
    // 1048576. Has must answer for them without reading outside its storage.
    for (int index : {Ecs::InvalidIndex, dead, 1, 511, 512, 1 << 20})
    {
        EXPECT_FALSE(stats.Has(index)) << index;
    }
}

template <int... N>
void TouchPools(Ecs::World& world, std::integer_sequence<int, N...>)
{
    (world.GetPool<Numbered<N>>(), ...);
}

TEST(Pool, ReferenceStaysValidWhileManyMorePoolsAreCreated)
{
    // Pools = 1 is a starting size and not a limit: 64 more pools follow, for 65 in total. The
    // stats reference must survive that growth, since callers keep such references for a long
    // time.
    Ecs::World world(Ecs::WorldConfig{.Pools = 1});
    auto& stats = world.GetPool<Stats>();
    const int entity = world.NewEntity();
    stats.Add(entity).hp = 3;

    TouchPools(world, std::make_integer_sequence<int, 64>{});

    EXPECT_EQ(&world.GetPool<Stats>(), &stats);
    EXPECT_EQ(stats.Get(entity).hp, 3);
    EXPECT_EQ(&stats.GetWorld(), &world);
    EXPECT_EQ(world.GetPoolsCount(), 65);
}

TEST(Pool, PoolsAreSeparatePerWorld)
{
    Ecs::World first;
    Ecs::World second;
    const int entity = first.NewEntity();
    first.GetPool<Stats>().Add(entity).hp = 1;
    // The index exists only in the first world, and asking the second creates an empty pool there.
    EXPECT_FALSE(second.GetPool<Stats>().Has(entity));
    EXPECT_NE(&first.GetPool<Stats>(), &second.GetPool<Stats>());
}

TEST(Pool, MisuseAssertsInDebugBuilds)
{
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out";
#else
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    const int entity = world.NewEntity();
    // A missing component throws and can be caught, while the dead-entity checks below end the
    // process. EXPECT_DEATH runs its statement in a child process, so this test carries on.
    EXPECT_THROW(stats.Get(entity), std::logic_error);
    world.DelEntity(entity);
    EXPECT_DEATH(stats.Add(entity), "dead entity");
    EXPECT_DEATH(world.GetComponentsCount(entity), "dead entity");
#endif
}

TEST(Pool, AStaleEntityReferenceIsCaughtInDebugBuilds)
{
#ifdef NDEBUG
    GTEST_SKIP() << "Release builds keep no generations";
#else
    Ecs::World world;
    auto& stats = world.GetPool<Stats>();
    const int owner = world.NewEntity();
    stats.Add(owner).hp = 1;
    // Has to be taken while the entity is alive, as it marks which life of the index is meant.
    const Ecs::EntityGeneration taken = world.GenerationOf(owner);
    EXPECT_EQ(stats.Get(owner, taken).hp, 1);

    world.DelEntity(owner);
    // Gone and not handed out again: an ordinary miss.
    EXPECT_FALSE(stats.Has(owner, taken));
    const int other = world.NewEntity();
    ASSERT_EQ(other, owner) << "the freed index is handed out again";
    stats.Add(other).hp = 2;
    // The index now belongs to another entity that does have Stats, so without the generation this
    // would quietly return hp 2. Has throws as well, because answering either way would hide the
    // mix-up.
    EXPECT_THROW(stats.Get(owner, taken), std::logic_error);
    EXPECT_THROW(stats.Has(owner, taken), std::logic_error);
    EXPECT_EQ(stats.Get(other, world.GenerationOf(other)).hp, 2);
    // A reference made without its life is not checked.
    EXPECT_TRUE(stats.Has(owner, Ecs::EntityGeneration{}));
#endif
}
}  // namespace

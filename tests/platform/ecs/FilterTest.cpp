/*
 * Checks which entities a filter holds, in what order, and when changes to it take effect. A
 * filter is built from include and exclude lists, follows components as pools add and remove them,
 * and stores members in join order, with the last one moved into the gap when another leaves.
 * While a loop over a filter runs, joins and leaves wait and are replayed in order once the
 * outermost loop on that filter ends. Most cases create entities with Make and compare the whole
 * storage through Members, so the expected lists depend on indexes starting at 0 and on freed
 * indexes being reused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ecs/World.h"

namespace
{
struct A
{
    int value;
};
struct B
{
    int value;
};
// Has no fields, so it serves purely as a tag and Make has no value to set.
struct C
{
};

// Copies the storage slot by slot, so a comparison checks order as well as membership. Filter
// changes made later don't affect the copy.
std::vector<int> Members(Ecs::Filter& filter)
{
    return {filter.GetEntities().begin(), filter.GetEntities().end()};
}

// A small world: the pools and the filters the cases use.
class FilterFixture : public testing::Test
{
public:
    // Adds components one at a time in the order A, B, C, so a live filter sees the steps in
    // between: with a and c set, a filter of A without C is joined first and left again. With no
    // flag set the entity has no components.
    int Make(bool a, bool b, bool c)
    {
        const int entity = world.NewEntity();
        if (a) as.Add(entity).value = entity;
        if (b) bs.Add(entity).value = entity;
        if (c) cs.Add(entity);
        return entity;
    }

    // Must stay declared before the pools: members are initialized in declaration order, and the
    // references below are taken from this world.
    Ecs::World world;
    Ecs::Pool<A>& as = world.GetPool<A>();
    Ecs::Pool<B>& bs = world.GetPool<B>();
    Ecs::Pool<C>& cs = world.GetPool<C>();
};

// The components one entity gets, and whether it must then be in the filters A, A with B, A
// without C, and A without B and C.
struct MatchCase
{
    const char* name;
    bool a, b, c;
    bool inA, inAB, inANotC, inANotBNotC;
};

class FilterMatch : public testing::TestWithParam<MatchCase>
{
};

// Each case runs twice: filters built before the components arrive and after, so both the live updates
// and the initial fill are checked.
TEST_P(FilterMatch, MembershipFollowsIncludeAndExcludeLists)
{
    const MatchCase& expected = GetParam();
    for (bool filtersFirst : {true, false})
    {
        // A fresh world for each pass, otherwise the second would find the first pass's filters
        // and entity.
        Ecs::World local;
        auto build = [&](Ecs::World& w)
        {
            return std::vector<Ecs::Filter*>{&w.Filter<A>().End(), &w.Filter<A>().Inc<B>().End(),
                                             &w.Filter<A>().Exc<C>().End(),
                                             &w.Filter<A>().Exc<B>().Exc<C>().End()};
        };
        std::vector<Ecs::Filter*> filters;
        if (filtersFirst) filters = build(local);
        const int entity = local.NewEntity();
        if (expected.a) local.GetPool<A>().Add(entity);
        if (expected.b) local.GetPool<B>().Add(entity);
        if (expected.c) local.GetPool<C>().Add(entity);
        if (!filtersFirst) filters = build(local);

        // Same order as the list returned by build, as the two are matched by position.
        const bool want[] = {expected.inA, expected.inAB, expected.inANotC, expected.inANotBNotC};
        for (std::size_t i = 0; i < filters.size(); ++i)
        {
            EXPECT_EQ(filters[i]->GetEntitiesCount(), want[i] ? 1 : 0)
                << "filter " << i << (filtersFirst ? " built first" : " built last");
        }
    }
}

// The last case lacks A, which every filter here includes, so it must match none of them.
INSTANTIATE_TEST_SUITE_P(Filter, FilterMatch,
                         testing::Values(MatchCase{"only_a", true, false, false, true, false, true, true},
                                         MatchCase{"a_b", true, true, false, true, true, true, false},
                                         MatchCase{"a_c", true, false, true, true, false, false, false},
                                         MatchCase{"a_b_c", true, true, true, true, true, false, false},
                                         MatchCase{"b_c", false, true, true, false, false, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FilterFixture, ExcludedComponentMakesTheEntityLeaveAndItsRemovalRejoin)
{
    auto& notC = world.Filter<A>().Exc<C>().End();
    const int first = Make(true, false, false);
    const int second = Make(true, false, false);

    // Storage goes from {0, 1} to {1}. Removing C makes entity 0 match again, and it joins at the
    // end instead of taking back its old slot.
    cs.Add(first);
    EXPECT_EQ(Members(notC), std::vector<int>({second}));
    cs.Del(first);
    EXPECT_EQ(Members(notC), std::vector<int>({second, first}));
}

TEST_F(FilterFixture, StorageIsJoinOrderAndTheLastMemberFillsAGap)
{
    auto& filter = world.Filter<A>().End();
    for (int i = 0; i < 5; ++i) Make(true, false, false);
    // Joining order differs from index order when an index is reused.
    as.Del(0);  // its only component: entity 0 is deleted and its index freed
    EXPECT_EQ(Members(filter), std::vector<int>({4, 1, 2, 3}));
    Make(true, false, false);  // reuses index 0, joins at the end
    EXPECT_EQ(Members(filter), std::vector<int>({4, 1, 2, 3, 0}));
    // Entity 1 sits in slot 1 of {4, 1, 2, 3, 0}. The last member, 0, moves there and the rest
    // keep their slots.
    as.Del(1);
    EXPECT_EQ(Members(filter), std::vector<int>({4, 0, 2, 3}));
}

TEST_F(FilterFixture, FirstIsTheFirstSlotOrInvalidIndex)
{
    auto& filter = world.Filter<B>().End();
    EXPECT_EQ(filter.First(), Ecs::InvalidIndex);
    const int first = Make(false, true, false);
    const int second = Make(false, true, false);
    const int third = Make(false, true, false);
    EXPECT_EQ(filter.First(), first);
    // Leaves {2, 1}: the last member takes slot 0, so First now gives the third entity and not the
    // second.
    bs.Del(first);
    EXPECT_EQ(filter.First(), third);
    bs.Del(third);
    bs.Del(second);
    EXPECT_EQ(filter.First(), Ecs::InvalidIndex);
    EXPECT_EQ(filter.GetEntitiesCount(), 0);
}

TEST_F(FilterFixture, SameListsShareOneFilter)
{
    auto& ab = world.Filter<A>().Inc<B>().Exc<C>().End();
    // Neither the order of the calls nor the argument to End makes a different filter.
    EXPECT_EQ(&world.Filter<B>().Exc<C>().Inc<A>().End(64), &ab);
    // Naming A twice counts once.
    EXPECT_EQ(&world.Filter<A>().Inc<B>().Inc<A>().Exc<C>().End(), &ab);
    EXPECT_NE(&world.Filter<A>().Inc<B>().End(), &ab);
    EXPECT_NE(&world.Filter<A>().Exc<C>().End(), &ab);
    // The two comparisons above create filters of their own, which together with ab makes three.
    EXPECT_EQ(world.GetFiltersCount(), 3);
}

// Gives a distinct component type for each N, enough to fill a list of any compile-time length.
template <int N>
struct Numbered
{
};

template <int... N>
void IncludeAll(Ecs::FilterBuilder& builder, std::integer_sequence<int, N...>)
{
    (builder.Inc<Numbered<N>>(), ...);
}

// Filter<A>() takes the first place and IncludeAll the remaining MaxListSize - 1, so the include
// list is exactly full. A type already listed still passes, and the next new one throws.
TEST_F(FilterFixture, ListLongerThanTheBuilderHoldsIsRejected)
{
    auto builder = world.Filter<A>();
    IncludeAll(builder, std::make_integer_sequence<int, Ecs::FilterBuilder::MaxListSize - 1>{});
    EXPECT_NO_THROW(builder.Inc<A>());  // already listed: no room needed
    EXPECT_THROW(builder.Inc<B>(), std::length_error);
}

// Components were added in the order 0, 2, 3 and then 1 again, yet a filter built afterwards goes
// by index. Order of joining counts only from the moment a filter exists.
TEST_F(FilterFixture, LateFilterIsFilledInIndexOrder)
{
    for (int i = 0; i < 4; ++i) Make(true, false, false);
    as.Del(1);
    Make(true, false, false);  // index 1 again, joined last in the pool
    auto& filter = world.Filter<A>().End();
    EXPECT_EQ(Members(filter), std::vector<int>({0, 1, 2, 3}));
}

// One in-loop change per case, made when the loop reaches the first member. `seen` is what the loop
// visits, `after` is the filter's storage once the loop has ended.
struct DeferCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the cases can't capture and reach the world
    // through the fixture they are given.
    void (*change)(FilterFixture& f);
    std::vector<int> seen;
    std::vector<int> after;
};

class FilterDefer : public FilterFixture, public testing::WithParamInterface<DeferCase>
{
};

TEST_P(FilterDefer, ChangesInsideALoopApplyWhenItEnds)
{
    auto& filter = world.Filter<A>().Exc<C>().End();
    for (int i = 0; i < 4; ++i) Make(true, false, false);

    std::vector<int> seen;
    for (int entity : filter)
    {
        // Nothing has been recorded yet only on the first pass, so the change happens once, while
        // entity 0 is being visited.
        if (seen.empty()) GetParam().change(*this);
        seen.push_back(entity);
        // Ends the test if the loop starts to see entities that join during it, which could
        // otherwise keep it running.
        ASSERT_LE(seen.size(), 10u);
    }

    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_EQ(Members(filter), GetParam().after);
}

// All cases start from {0, 1, 2, 3} and must visit just those, whatever changes. The final order
// comes from replaying the changes with the usual gap filling: when 1 leaves, 3 takes its slot and
// gives {0, 3, 2}, and when 0 leaves, the result is {3, 1, 2}. An entity that leaves and joins
// again is not cancelled out: it ends up last, as in {0, 3, 2, 1}.
INSTANTIATE_TEST_SUITE_P(Filter, FilterDefer,
                         testing::Values(DeferCase{"joining_entity_is_not_seen",
                                                   [](FilterFixture& f) { f.Make(true, false, false); },
                                                   {0, 1, 2, 3},
                                                   {0, 1, 2, 3, 4}},
                                         DeferCase{"leaving_entity_is_still_visited",
                                                   [](FilterFixture& f) { f.as.Del(2); },
                                                   {0, 1, 2, 3},
                                                   {0, 1, 3}},
                                         DeferCase{"excluded_component_added_leaves_after",
                                                   [](FilterFixture& f) { f.cs.Add(1); },
                                                   {0, 1, 2, 3},
                                                   {0, 3, 2}},
                                         DeferCase{"deleted_entity_still_visited",
                                                   [](FilterFixture& f) { f.world.DelEntity(0); },
                                                   {0, 1, 2, 3},
                                                   {3, 1, 2}},
                                         DeferCase{"deleted_index_reused_moves_to_the_end",
                                                   [](FilterFixture& f)
                                                   {
                                                       // Only filter membership waits for the loop. The
                                                       // entity itself is deleted at once, so its index is
                                                       // free for the next Make.
                                                       f.world.DelEntity(1);
                                                       EXPECT_EQ(f.Make(true, false, false), 1);
                                                   },
                                                   {0, 1, 2, 3},
                                                   {0, 3, 2, 1}},
                                         DeferCase{"leave_and_rejoin_inside_the_loop",
                                                   [](FilterFixture& f)
                                                   {
                                                       // The entity keeps A throughout and so stays alive,
                                                       // while the filter has a leave and a join to replay.
                                                       f.cs.Add(0);
                                                       f.cs.Del(0);
                                                   },
                                                   {0, 1, 2, 3},
                                                   {3, 1, 2, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FilterFixture, ChangesApplyWhenALoopIsLeftByBreakOrException)
{
    auto& filter = world.Filter<A>().End();
    for (int i = 0; i < 3; ++i) Make(true, false, false);

    for (int entity : filter)
    {
        // Entity 0 goes and 2 fills its slot, giving {2, 1}. The break skips the normal end of the
        // loop, so the waiting change must be applied by leaving its scope.
        as.Del(entity);
        break;
    }
    EXPECT_EQ(Members(filter), std::vector<int>({2, 1}));

    EXPECT_THROW(
        {
            for (int entity : filter)
            {
                // The first member is now 2, and its removal leaves {1} once the exception has
                // unwound the loop.
                as.Del(entity);
                throw std::runtime_error("system failed");
            }
        },
        std::runtime_error);
    EXPECT_EQ(Members(filter), std::vector<int>({1}));

    // The filter is unlocked again: a change outside any loop applies at once.
    Make(true, false, false);
    EXPECT_EQ(filter.GetEntitiesCount(), 2);
}

TEST_F(FilterFixture, NestedLoopsOverOneFilterApplyChangesAfterTheOuterLoop)
{
    // The lock has to count loops: if the end of the first inner loop released it, the outer loop
    // would walk changed storage.
    auto& filter = world.Filter<A>().End();
    for (int i = 0; i < 3; ++i) Make(true, false, false);

    std::vector<std::pair<int, int>> pairs;
    for (int outer : filter)
    {
        for (int inner : filter)
        {
            pairs.emplace_back(outer, inner);
            if (outer == 0 && inner == 0)
            {
                as.Del(1);                 // deletes entity 1 ...
                Make(true, false, false);  // ... and reuses its index
            }
        }
        // The inner loop has ended but the outer one still runs: nothing applied yet.
        EXPECT_EQ(filter.GetEntitiesCount(), 3);
    }

    // Index 1 still appears in each round although its entity was deleted and replaced in the very
    // first step. Afterwards the replay takes it out, giving {0, 2}, and adds it at the end.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                       {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(Members(filter), std::vector<int>({0, 2, 1}));
}

TEST_F(FilterFixture, ALoopOverOneFilterDoesNotHoldOthersBack)
{
    auto& withA = world.Filter<A>().End();
    auto& withB = world.Filter<B>().End();
    for (int i = 0; i < 2; ++i) Make(true, false, false);

    for (int entity : withA)
    {
        // Only withA is being looped over, so withB takes the new member at once and can be read
        // inside the loop.
        bs.Add(entity);
        EXPECT_EQ(Members(withB).back(), entity);
    }
    EXPECT_EQ(Members(withB), std::vector<int>({0, 1}));
}

TEST_F(FilterFixture, AnEmptyFilterRunsNoIterations)
{
    auto& filter = world.Filter<C>().End();
    int visits = 0;
    for (int entity : filter)
    {
        (void)entity;
        ++visits;
    }
    EXPECT_EQ(visits, 0);
}
}  // namespace

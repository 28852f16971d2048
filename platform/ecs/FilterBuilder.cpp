/*
 * Include and Exclude collect pools in two fixed arrays, and End passes views of them to the
 * world, which copies them only when it has to create a filter.
 */
#include "ecs/FilterBuilder.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "ecs/World.h"

namespace Ecs
{
bool FilterBuilder::List::Contains(const PoolBase* pool) const
{
    return std::find(pools.begin(), pools.begin() + count, pool) != pools.begin() + count;
}

void FilterBuilder::List::Insert(PoolBase* pool)
{
    if (Contains(pool))
    {
        return;
    }
    // Tested after the duplicate check, so naming a listed component again does nothing even when
    // the list is full.
    if (count == MaxListSize)
    {
        throw std::length_error("Ecs::FilterBuilder: a filter list names at most 16 components");
    }
    auto* end = pools.begin() + count;
    auto* at =
        std::find_if(pools.begin(), end, [&](const PoolBase* p) { return p->GetId() > pool->GetId(); });
    // With ids {2, 5, 9} and a new 4, the 5 and 9 shift up one place and 4 lands in slot 1.
    std::move_backward(at, end, end + 1);
    *at = pool;
    ++count;
}

FilterBuilder& FilterBuilder::Include(PoolBase& pool)
{
    assert(!_exclude.Contains(&pool) && "a filter cannot include and exclude the same component");
    _include.Insert(&pool);
    return *this;
}

FilterBuilder& FilterBuilder::Exclude(PoolBase& pool)
{
    assert(!_include.Contains(&pool) && "a filter cannot include and exclude the same component");
    _exclude.Insert(&pool);
    return *this;
}

Filter& FilterBuilder::End(int capacity)
{
    return _world->GetOrCreateFilter(_include.View(), _exclude.View(),
                                     capacity > 0 ? capacity : DefaultCapacity);
}
}  // namespace Ecs

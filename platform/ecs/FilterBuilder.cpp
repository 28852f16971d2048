#include "ecs/FilterBuilder.h"

#include <algorithm>
#include <cassert>

#include "ecs/World.h"

namespace Ecs
{
namespace
{
bool Contains(const std::vector<PoolBase*>& pools, const PoolBase* pool)
{
    return std::find(pools.begin(), pools.end(), pool) != pools.end();
}
}  // namespace

FilterBuilder& FilterBuilder::Include(PoolBase& pool)
{
    assert(!Contains(_exclude, &pool) && "a filter cannot include and exclude the same component");
    if (!Contains(_include, &pool))
    {
        _include.push_back(&pool);
    }
    return *this;
}

FilterBuilder& FilterBuilder::Exclude(PoolBase& pool)
{
    assert(!Contains(_include, &pool) && "a filter cannot include and exclude the same component");
    if (!Contains(_exclude, &pool))
    {
        _exclude.push_back(&pool);
    }
    return *this;
}

Filter& FilterBuilder::End(int capacity)
{
    return _world->GetOrCreateFilter(_include, _exclude, capacity > 0 ? capacity : DefaultCapacity);
}
}  // namespace Ecs

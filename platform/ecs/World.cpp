#include "ecs/World.h"

#include <algorithm>

namespace Ecs
{
namespace
{
int OrDefault(int hint, int fallback) { return hint > 0 ? hint : fallback; }
}  // namespace

World::World(const WorldConfig& config)
    : _poolDenseSize(OrDefault(config.PoolDenseSize, WorldConfig::Default)),
      _componentsStride(OrDefault(config.EntityComponentsSize, WorldConfig{}.EntityComponentsSize))
{
    const int entities = OrDefault(config.Entities, WorldConfig::Default);
    _entities.resize(static_cast<std::size_t>(entities));
    _entityComponents.resize(static_cast<std::size_t>(entities) * static_cast<std::size_t>(_componentsStride));
    _recycled.reserve(static_cast<std::size_t>(OrDefault(config.RecycledEntities, WorldConfig::Default)));
    _pools.reserve(static_cast<std::size_t>(OrDefault(config.Pools, WorldConfig::Default)));
    _poolsByType.reserve(static_cast<std::size_t>(OrDefault(config.Pools, WorldConfig::Default)));
    _filters.reserve(static_cast<std::size_t>(OrDefault(config.Filters, WorldConfig::Default)));
}

World::~World() = default;

int World::NewEntity()
{
    assert(_alive && "the world is destroyed");
    int entity;
    if (!_recycled.empty())
    {
        entity = _recycled.back();
        _recycled.pop_back();
    }
    else
    {
        if (_entitiesCount == static_cast<int>(_entities.size()))
        {
            GrowEntities();
        }
        entity = _entitiesCount++;
    }
    _entities[entity].alive = true;
    _entities[entity].componentsCount = 0;
    ++_aliveCount;
    return entity;
}

void World::DelEntity(int entity)
{
    assert(IsEntityAlive(entity) && "deleting a dead entity");
    // A second delete would put the index on the free list twice and hand it to two new entities;
    // the check is one branch outside any inner loop.
    if (!IsEntityAlive(entity))
    {
        return;
    }
    const int count = _entities[entity].componentsCount;
    if (count == 0)
    {
        FreeEntity(entity);
        return;
    }
    // Newest first: each pool finds its id at the end of the entity's list, and deleting the last
    // component frees the entity.
    const std::size_t base = static_cast<std::size_t>(entity) * static_cast<std::size_t>(_componentsStride);
    for (int i = count - 1; i >= 0; --i)
    {
        _pools[static_cast<std::size_t>(_entityComponents[base + static_cast<std::size_t>(i)])]->Del(entity);
    }
}

void World::Destroy()
{
    if (!_alive)
    {
        return;
    }
    for (const auto& filter : _filters)
    {
        assert(!filter->IsLocked() && "destroying a world while one of its filters is being iterated");
        (void)filter;
    }
    _alive = false;
    _filters.clear();
    _poolsByType.clear();
    _pools.clear();
    _recycled.clear();
    _entities.clear();
    _entityComponents.clear();
    _entitiesCount = 0;
    _aliveCount = 0;
}

void World::OnComponentAdded(int entity, int poolId)
{
    EntityData& data = _entities[entity];
    if (data.componentsCount == _componentsStride)
    {
        GrowComponentsStride();
    }
    _entityComponents[static_cast<std::size_t>(entity) * static_cast<std::size_t>(_componentsStride) +
                      static_cast<std::size_t>(data.componentsCount)] = poolId;
    ++data.componentsCount;
}

void World::OnComponentRemoved(int entity, int poolId)
{
    EntityData& data = _entities[entity];
    int* components = &_entityComponents[static_cast<std::size_t>(entity) * static_cast<std::size_t>(_componentsStride)];
    // Searching from the end makes the newest-first deletes of DelEntity constant time.
    for (int i = data.componentsCount - 1; i >= 0; --i)
    {
        if (components[i] == poolId)
        {
            components[i] = components[data.componentsCount - 1];
            break;
        }
    }
    if (--data.componentsCount == 0)
    {
        FreeEntity(entity);
    }
}

void World::FreeEntity(int entity)
{
    _entities[entity].alive = false;
    _entities[entity].componentsCount = 0;
    _recycled.push_back(entity);
    --_aliveCount;
}

void World::GrowEntities()
{
    const std::size_t capacity = std::max<std::size_t>(_entities.size() * 2, 1);
    _entities.resize(capacity);
    _entityComponents.resize(capacity * static_cast<std::size_t>(_componentsStride));
}

void World::GrowComponentsStride()
{
    const auto oldStride = static_cast<std::size_t>(_componentsStride);
    const std::size_t newStride = oldStride * 2;
    std::vector<int> grown(_entities.size() * newStride);
    for (std::size_t entity = 0; entity < static_cast<std::size_t>(_entitiesCount); ++entity)
    {
        std::copy_n(&_entityComponents[entity * oldStride], _entities[entity].componentsCount,
                    &grown[entity * newStride]);
    }
    _entityComponents.swap(grown);
    _componentsStride = static_cast<int>(newStride);
}

Ecs::Filter& World::GetOrCreateFilter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                                      int capacity)
{
    assert(_alive && "the world is destroyed");
    const auto byId = [](const PoolBase* a, const PoolBase* b) { return a->GetId() < b->GetId(); };
    std::sort(include.begin(), include.end(), byId);
    std::sort(exclude.begin(), exclude.end(), byId);
    for (const auto& filter : _filters)
    {
        if (filter->_include == include && filter->_exclude == exclude)
        {
            return *filter;
        }
    }

    std::unique_ptr<Ecs::Filter> created(new Ecs::Filter(*this, include, exclude, capacity));
    Ecs::Filter& filter = *created;
    for (PoolBase* pool : include)
    {
        pool->_includeFilters.push_back(&filter);
    }
    for (PoolBase* pool : exclude)
    {
        pool->_excludeFilters.push_back(&filter);
    }
    _filters.push_back(std::move(created));

    // Entities that qualify already join in index order, so a late filter is filled deterministically.
    for (int entity = 0; entity < _entitiesCount; ++entity)
    {
        if (_entities[entity].alive && filter.Matches(entity))
        {
            filter.ApplyJoin(entity);
        }
    }
    return filter;
}
}  // namespace Ecs

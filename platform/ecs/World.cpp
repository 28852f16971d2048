#include "ecs/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Ecs
{
namespace
{
int OrDefault(int hint, int fallback)
{
    return hint > 0 ? hint : fallback;
}
}  // namespace

World::World(const WorldConfig& config)
    : _poolDenseSize(OrDefault(config.PoolDenseSize, WorldConfig::Default)),
      _recordSize(1 + std::min(OrDefault(config.EntityComponentsSize, WorldConfig{}.EntityComponentsSize),
                               static_cast<int>(MaxPools))),
      _entitiesCapacity(OrDefault(config.Entities, WorldConfig::Default))
{
    AddRecordPages();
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
        if (_entitiesCount == _entitiesCapacity)
        {
            GrowEntities();
        }
        entity = _entitiesCount++;
#ifndef NDEBUG
        _generations.push_back(1);
#endif
    }
    Record(entity)[0] = 0;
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
    const std::int16_t* record = Record(entity);
    const int count = record[0];
    if (count == 0)
    {
        FreeEntity(entity);
        return;
    }
    // Newest first: each pool finds its id at the end of the record, and deleting the last component
    // frees the entity. The record is only read before each delete shortens it.
    for (int i = count; i >= 1; --i)
    {
        _pools[static_cast<std::size_t>(record[i])]->Del(entity);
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
    _recordPages.clear();
#ifndef NDEBUG
    _generations.clear();
#endif
    _entitiesCapacity = 0;
    _entitiesCount = 0;
    _aliveCount = 0;
}

void World::OnComponentAdded(int entity, int poolId)
{
    if (Record(entity)[0] == _recordSize - 1)
    {
        GrowRecords();
    }
    std::int16_t* record = Record(entity);
    record[++record[0]] = static_cast<std::int16_t>(poolId);
}

void World::OnComponentRemoved(int entity, int poolId)
{
    std::int16_t* record = Record(entity);
    // Searching from the end makes the newest-first deletes of DelEntity constant time.
    for (int i = record[0]; i >= 1; --i)
    {
        if (record[i] == poolId)
        {
            record[i] = record[record[0]];
            break;
        }
    }
    if (--record[0] == 0)
    {
        FreeEntity(entity);
    }
}

void World::FreeEntity(int entity)
{
    Record(entity)[0] = -1;
#ifndef NDEBUG
    ++_generations[static_cast<std::size_t>(entity)];
#endif
    _recycled.push_back(entity);
    --_aliveCount;
}

#ifndef NDEBUG
void World::ThrowStaleReference(int entity, EntityGeneration taken) const
{
    throw std::logic_error("World: entity " + std::to_string(entity) +
                           " is a stale reference: taken in life " + std::to_string(taken.value) +
                           " of its index, which is in life " + std::to_string(GenerationOf(entity).value) +
                           " now (the entity was deleted and its index reused)");
}
#endif

void World::GrowEntities()
{
    _entitiesCapacity = std::max(_entitiesCapacity * 2, 1);
    AddRecordPages();
}

void World::AddRecordPages()
{
    const auto pages = static_cast<std::size_t>((_entitiesCapacity + RecordsPerPage - 1) / RecordsPerPage);
    while (_recordPages.size() < pages)
    {
        // Left uninitialised: a record is written when its index is first handed out, and nothing reads
        // records at or past _entitiesCount.
        // (new T[n] rather than make_unique_for_overwrite, which not every standard library has yet.)
        _recordPages.emplace_back(new std::int16_t[static_cast<std::size_t>(RecordsPerPage) *
                                                   static_cast<std::size_t>(_recordSize)]);
    }
}

void World::GrowRecords()
{
    const int oldSize = _recordSize;
    const int newSize = std::min(1 + (oldSize - 1) * 2, 1 + MaxPools);
    std::vector<std::unique_ptr<std::int16_t[]>> oldPages;
    oldPages.swap(_recordPages);
    _recordSize = newSize;
    AddRecordPages();
    for (int entity = 0; entity < _entitiesCount; ++entity)
    {
        const std::int16_t* from =
            oldPages[static_cast<std::size_t>(entity / RecordsPerPage)].get() +
            static_cast<std::size_t>(entity % RecordsPerPage) * static_cast<std::size_t>(oldSize);
        std::copy_n(from, 1 + std::max<int>(from[0], 0), Record(entity));
    }
}

Ecs::Filter& World::GetOrCreateFilter(std::span<PoolBase* const> include, std::span<PoolBase* const> exclude,
                                      int capacity)
{
    assert(_alive && "the world is destroyed");
    const auto same = [](std::span<PoolBase* const> list, const std::vector<PoolBase*>& pools)
    { return std::equal(list.begin(), list.end(), pools.begin(), pools.end()); };
    for (const auto& filter : _filters)
    {
        if (same(include, filter->_include) && same(exclude, filter->_exclude))
        {
            return *filter;
        }
    }

    std::unique_ptr<Ecs::Filter> created(
        new Ecs::Filter(*this, {include.begin(), include.end()}, {exclude.begin(), exclude.end()}, capacity));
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
        if (IsEntityAlive(entity) && filter.Matches(entity))
        {
            filter.ApplyJoin(entity);
        }
    }
    return filter;
}
}  // namespace Ecs

#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ecs/ComponentTypeId.h"
#include "ecs/Constants.h"
#include "ecs/EntityGeneration.h"
#include "ecs/Filter.h"
#include "ecs/FilterBuilder.h"
#include "ecs/Pool.h"
#include "ecs/PoolBase.h"
#include "ecs/WorldConfig.h"

namespace Ecs
{
/// A set of entities and their components. Entities are plain indices; a deleted entity's index is
/// handed out again by a later NewEntity, the most recently freed first. After warm-up the world
/// allocates nothing: entities, components and filter members reuse the capacity they grew to.
class World
{
public:
    explicit World(const WorldConfig& config = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// A live entity with no components: the most recently freed index, else the next unused one.
    int NewEntity();
    /// Deletes a live entity with all its components.
    void DelEntity(int entity);
    bool IsEntityAlive(int entity) const
    {
        return static_cast<unsigned>(entity) < static_cast<unsigned>(_entitiesCount) &&
               Record(entity)[0] >= 0;
    }
    int GetComponentsCount(int entity) const
    {
        assert(IsEntityAlive(entity) && "dead entity");
        return Record(entity)[0];
    }
    /// Live entities.
    int GetEntitiesCount() const { return _aliveCount; }

    /// The life of the entity's index now, to keep beside the index (see EntityGeneration). Debug builds
    /// count the lives of every index; Release builds return an empty value.
    EntityGeneration GenerationOf([[maybe_unused]] int entity) const
    {
        EntityGeneration generation;
#ifndef NDEBUG
        const auto index = static_cast<std::size_t>(entity);
        if (index < _generations.size()) generation.value = _generations[index];
#endif
        return generation;
    }
    /// Debug builds: throws std::logic_error when the index of a reference taken in life `taken` now names
    /// another entity (its own was deleted and the index handed out again). Nothing in Release builds.
    void CheckReference([[maybe_unused]] int entity, [[maybe_unused]] EntityGeneration taken) const
    {
#ifndef NDEBUG
        if (taken.value != 0 && IsEntityAlive(entity) && GenerationOf(entity) != taken)
            ThrowStaleReference(entity, taken);
#endif
    }

    /// The pool of components of type T, created on first use. The reference stays valid for the
    /// world's life (until Destroy).
    template <class T>
    Pool<T>& GetPool()
    {
        assert(_alive && "the world is destroyed");
        const auto type = static_cast<std::size_t>(ComponentTypeId::Of<T>());
        if (type >= _poolsByType.size())
        {
            _poolsByType.resize(type + 1, nullptr);
        }
        if (_poolsByType[type] == nullptr)
        {
            assert(static_cast<int>(_pools.size()) < MaxPools && "too many component types in one world");
            auto pool = std::make_unique<Pool<T>>(*this, static_cast<int>(_pools.size()), _poolDenseSize);
            _poolsByType[type] = pool.get();
            _pools.push_back(std::move(pool));
        }
        return static_cast<Pool<T>&>(*_poolsByType[type]);
    }

    /// Starts a filter that includes T; finish it with Inc/Exc and End.
    template <class T>
    FilterBuilder Filter()
    {
        FilterBuilder builder(*this);
        builder.Inc<T>();
        return builder;
    }

    /// Deletes every entity, pool and filter. The world is unusable afterwards; references to its pools
    /// and filters are dangling.
    void Destroy();
    bool IsAlive() const { return _alive; }

    /// Entity slots allocated so far (the bound for entity indices before the next growth).
    int GetEntitiesCapacity() const { return _entitiesCapacity; }
    int GetPoolsCount() const { return static_cast<int>(_pools.size()); }
    int GetFiltersCount() const { return static_cast<int>(_filters.size()); }

private:
    friend class PoolBase;
    friend class FilterBuilder;

    /// Largest pool id an entity record can hold.
    static constexpr int MaxPools = INT16_MAX;

    /// Entity records per page. Paged so that growing the world never copies or re-touches records.
    static constexpr int RecordsPerPage = 1024;

    std::int16_t* Record(int entity) const
    {
        const auto index = static_cast<std::size_t>(entity);
        return _recordPages[index / RecordsPerPage].get() +
               index % RecordsPerPage * static_cast<std::size_t>(_recordSize);
    }
#ifndef NDEBUG
    [[noreturn]] void ThrowStaleReference(int entity, EntityGeneration taken) const;
#endif
    void OnComponentAdded(int entity, int poolId);
    void OnComponentRemoved(int entity, int poolId);
    void FreeEntity(int entity);
    void GrowEntities();
    void AddRecordPages();
    void GrowRecords();
    /// Both lists sorted by pool id.
    Ecs::Filter& GetOrCreateFilter(std::span<PoolBase* const> include, std::span<PoolBase* const> exclude,
                                   int capacity);

    bool _alive = true;
    int _poolDenseSize;
    /// One record of _recordSize slots per entity slot: [0] is the number of components, or -1 when the
    /// entity is not alive; [1 .. count] are the pool ids of its components, so that DelEntity visits only
    /// the pools that hold the entity. Keeping it all in one small record means creating an entity and
    /// adding its first components touch a single cache line.
    std::vector<std::unique_ptr<std::int16_t[]>> _recordPages;
    int _recordSize;
    int _entitiesCapacity;
    /// Indices [0, _entitiesCount) have been handed out at least once.
    int _entitiesCount = 0;
    int _aliveCount = 0;
    /// Freed indices, reused last in first out.
    std::vector<int> _recycled;
    /// Pools by world id, and the same pools by process-wide component type id (nullptr: none yet).
    std::vector<std::unique_ptr<PoolBase>> _pools;
    std::vector<PoolBase*> _poolsByType;
    std::vector<std::unique_ptr<Ecs::Filter>> _filters;
#ifndef NDEBUG
    /// The life of each index handed out, from 1, counted up whenever its entity is freed.
    std::vector<std::uint32_t> _generations;
#endif
};

template <class T>
FilterBuilder& FilterBuilder::Inc()
{
    return Include(_world->GetPool<T>());
}

template <class T>
FilterBuilder& FilterBuilder::Exc()
{
    return Exclude(_world->GetPool<T>());
}
}  // namespace Ecs

#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "ecs/ComponentTypeId.h"
#include "ecs/Constants.h"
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
        return static_cast<unsigned>(entity) < static_cast<unsigned>(_entitiesCount) && _entities[entity].alive;
    }
    int GetComponentsCount(int entity) const
    {
        assert(IsEntityAlive(entity) && "dead entity");
        return _entities[entity].componentsCount;
    }
    /// Live entities.
    int GetEntitiesCount() const { return _aliveCount; }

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
    int GetEntitiesCapacity() const { return static_cast<int>(_entities.size()); }
    int GetPoolsCount() const { return static_cast<int>(_pools.size()); }
    int GetFiltersCount() const { return static_cast<int>(_filters.size()); }

private:
    friend class PoolBase;
    friend class FilterBuilder;

    struct EntityData
    {
        int componentsCount = 0;
        bool alive = false;
    };

    void OnComponentAdded(int entity, int poolId);
    void OnComponentRemoved(int entity, int poolId);
    void FreeEntity(int entity);
    void GrowEntities();
    void GrowComponentsStride();
    Ecs::Filter& GetOrCreateFilter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude,
                                   int capacity);

    bool _alive = true;
    int _poolDenseSize;
    std::vector<EntityData> _entities;
    /// Indices [0, _entitiesCount) have been handed out at least once.
    int _entitiesCount = 0;
    int _aliveCount = 0;
    /// Freed indices, reused last in first out.
    std::vector<int> _recycled;
    /// The pool ids of each entity's components: _componentsStride slots per entity, the first
    /// componentsCount of them used. Lets DelEntity visit only the pools that hold the entity.
    std::vector<int> _entityComponents;
    int _componentsStride;
    /// Pools by world id, and the same pools by process-wide component type id (nullptr: none yet).
    std::vector<std::unique_ptr<PoolBase>> _pools;
    std::vector<PoolBase*> _poolsByType;
    std::vector<std::unique_ptr<Ecs::Filter>> _filters;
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

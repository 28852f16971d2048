#pragma once

#include <span>
#include <vector>

#include "ecs/Constants.h"
#include "ecs/EntityGeneration.h"

namespace Ecs
{
class World;
class Filter;

/// The part of a component pool that does not depend on the component type: which entities have the
/// component (sparse entity -> dense slot, dense slot -> entity) and which filters watch it. The world
/// deletes an entity's components through this interface.
class PoolBase
{
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

    /// True when the entity has this component. Safe for any index, InvalidIndex and dead entities too.
    bool Has(int entity) const
    {
        return static_cast<unsigned>(entity) < _sparse.size() && _sparse[entity] != InvalidIndex;
    }

    /// Removes the entity's component; nothing when it has none. Removing its last component deletes
    /// the entity.
    virtual void Del(int entity) = 0;

    /// Number of entities that have the component.
    int GetCount() const { return static_cast<int>(_denseEntities.size()); }
    /// The entities that have the component, in storage order (not by index). Valid until the next Add or
    /// Del on the pool.
    std::span<const int> GetEntities() const { return _denseEntities; }
    /// Position of this pool in its world.
    int GetId() const { return _id; }
    World& GetWorld() { return *_world; }
    const World& GetWorld() const { return *_world; }

protected:
    PoolBase(World& world, int id, int denseCapacity);

    /// Bookkeeping around a typed add: filters that exclude this component lose the entity before it is
    /// stored, filters that include it gain the entity once it is. Returns the new dense slot.
    int BeginAdd(int entity);
    /// Throws std::logic_error naming the entity and the pool (Debug builds' check of Get).
    [[noreturn]] void ThrowNoComponent(int entity) const;
    /// World::CheckReference of this pool's world (nothing in Release builds).
    void CheckReference([[maybe_unused]] int entity, [[maybe_unused]] EntityGeneration taken) const
    {
#ifndef NDEBUG
        CheckWorldReference(entity, taken);
#endif
    }
    void EndAdd(int entity);
    /// Bookkeeping around a typed delete of the component in dense slot `slot`. BeginDel returns the slot
    /// whose component has to move into `slot` (the last one), or InvalidIndex when `slot` is the last.
    int BeginDel(int entity, int slot);
    void EndDel(int entity);

    int Slot(int entity) const { return _sparse[entity]; }

private:
    friend class World;

#ifndef NDEBUG
    void CheckWorldReference(int entity, EntityGeneration taken) const;
#endif

    World* _world;
    int _id;
    /// Entity index -> dense slot, InvalidIndex when absent. Grown to the world's entity capacity.
    std::vector<int> _sparse;
    /// Dense slot -> entity index, parallel to the typed component storage.
    std::vector<int> _denseEntities;
    /// Filters whose include list names this component.
    std::vector<Filter*> _includeFilters;
    /// Filters whose exclude list names this component.
    std::vector<Filter*> _excludeFilters;
};
}  // namespace Ecs

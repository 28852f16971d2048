#pragma once

#include <cassert>
#include <span>
#include <type_traits>
#include <vector>

#include "ecs/EntityGeneration.h"
#include "ecs/PoolBase.h"

namespace Ecs
{
/// Storage of one component type in one world, packed densely: iterating entities and reading their
/// components touches contiguous memory. A reference returned by Get or Add stays valid until the next
/// Add or Del on the same pool.
template <class T>
class Pool final : public PoolBase
{
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "components are plain value records");

public:
    Pool(World& world, int id, int denseCapacity) : PoolBase(world, id, denseCapacity)
    {
        _dense.reserve(static_cast<std::size_t>(denseCapacity));
    }

    /// The entity's component. The entity must have it.
    T& Get(int entity)
    {
#ifndef NDEBUG
        // A stale entity index (one whose entity was deleted and reused) usually lands here: Debug builds
        // stop with an error that names it; Release builds trust the caller and pay nothing.
        if (!Has(entity)) ThrowNoComponent(entity);
#endif
        return _dense[static_cast<std::size_t>(Slot(entity))];
    }

    const T& Get(int entity) const
    {
#ifndef NDEBUG
        // A stale entity index (one whose entity was deleted and reused) usually lands here: Debug builds
        // stop with an error that names it; Release builds trust the caller and pay nothing.
        if (!Has(entity)) ThrowNoComponent(entity);
#endif
        return _dense[static_cast<std::size_t>(Slot(entity))];
    }

    /// Get and Has of an entity reference kept across frames with the life it was taken in (see
    /// EntityGeneration): Debug builds also stop when the index names another entity now. The same as
    /// Get(entity) / Has(entity) in Release builds.
    T& Get(int entity, EntityGeneration taken)
    {
        CheckReference(entity, taken);
        return Get(entity);
    }
    const T& Get(int entity, EntityGeneration taken) const
    {
        CheckReference(entity, taken);
        return Get(entity);
    }
    bool Has(int entity, EntityGeneration taken) const
    {
        CheckReference(entity, taken);
        return PoolBase::Has(entity);
    }
    using PoolBase::Has;

    /// Attaches a value-initialised component (all fields zero) to a live entity and returns it. When the
    /// entity has the component already, it is left as it is and returned.
    T& Add(int entity)
    {
        if (Has(entity))
        {
            return _dense[static_cast<std::size_t>(Slot(entity))];
        }
        BeginAdd(entity);
        T& component = _dense.emplace_back();
        EndAdd(entity);
        return component;
    }

    void Del(int entity) override
    {
        if (!Has(entity))
        {
            return;
        }
        const int slot = Slot(entity);
        const int last = BeginDel(entity, slot);
        if (last != InvalidIndex)
        {
            _dense[static_cast<std::size_t>(slot)] = std::move(_dense[static_cast<std::size_t>(last)]);
        }
        _dense.pop_back();
        EndDel(entity);
    }

    /// Every component of the pool in storage order, for queries that visit all of them without a filter
    /// (summing modifiers). Valid until the next Add or Del on the pool.
    std::span<const T> GetComponents() const { return _dense; }

private:
    std::vector<T> _dense;
};
}  // namespace Ecs

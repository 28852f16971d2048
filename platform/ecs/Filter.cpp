/*
 * Keeps a filter's membership as a sparse set: _dense lists the members and _sparse gives each
 * one's slot, so joining and leaving need no search. Pools call Join and Leave around component
 * changes. While an enumerator lives, these calls only queue, and the last Unlock replays the
 * queue through ApplyJoin and ApplyLeave.
 */
#include "ecs/Filter.h"

#include <cassert>

#include "ecs/PoolBase.h"
#include "ecs/World.h"

namespace Ecs
{
Filter::Filter(World& world, std::vector<PoolBase*> include, std::vector<PoolBase*> exclude, int capacity)
    : _world(&world), _include(std::move(include)), _exclude(std::move(exclude))
{
    _dense.reserve(static_cast<std::size_t>(capacity));
    _pending.reserve(static_cast<std::size_t>(capacity));
    _sparse.resize(static_cast<std::size_t>(world.GetEntitiesCapacity()), InvalidIndex);
}

// Asks the pools, not the stored membership, so timing matters: pools call it before their own
// entry changes to decide a Leave, and after it to decide a Join.
bool Filter::Matches(int entity) const
{
    for (const PoolBase* pool : _include)
    {
        if (!pool->Has(entity))
        {
            return false;
        }
    }
    for (const PoolBase* pool : _exclude)
    {
        if (pool->Has(entity))
        {
            return false;
        }
    }
    return true;
}

void Filter::Join(int entity)
{
    if (IsLocked())
    {
        // Enumerators hold a raw pointer into _dense, which a push could reallocate.
        _pending.push_back({entity, true});
        return;
    }
    ApplyJoin(entity);
}

void Filter::Leave(int entity)
{
    if (IsLocked())
    {
        _pending.push_back({entity, false});
        return;
    }
    ApplyLeave(entity);
}

void Filter::ApplyJoin(int entity)
{
    if (static_cast<std::size_t>(entity) >= _sparse.size())
    {
        _sparse.resize(static_cast<std::size_t>(_world->GetEntitiesCapacity()), InvalidIndex);
    }
    assert(_sparse[static_cast<std::size_t>(entity)] == InvalidIndex && "entity joins a filter twice");
    _sparse[static_cast<std::size_t>(entity)] = static_cast<int>(_dense.size());
    _dense.push_back(entity);
}

void Filter::ApplyLeave(int entity)
{
    const int slot = _sparse[static_cast<std::size_t>(entity)];
    assert(slot != InvalidIndex && "entity leaves a filter it is not in");
    LeaveSlot(entity, slot);
}

void Filter::LeaveSlot(int entity, int slot)
{
    // With _dense {4, 7, 9}, removing 4 from slot 0 gives {9, 7}.
    const int last = _dense.back();
    _dense[static_cast<std::size_t>(slot)] = last;
    _sparse[static_cast<std::size_t>(last)] = slot;
    _dense.pop_back();
    // Must come last: when the entity is itself the last member, the _sparse write above has just
    // stored its slot again.
    _sparse[static_cast<std::size_t>(entity)] = InvalidIndex;
}

void Filter::ApplyPending()
{
    // Replayed in the order they happened: an entity deleted and its index reused inside the loop
    // leaves and joins again, ending up in the last slot like any newcomer.
    for (const PendingChange& change : _pending)
    {
        if (change.joins)
        {
            ApplyJoin(change.entity);
        }
        else
        {
            ApplyLeave(change.entity);
        }
    }
    _pending.clear();
}
}  // namespace Ecs

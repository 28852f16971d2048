#pragma once

#include <span>
#include <vector>

#include "ecs/Constants.h"

namespace Ecs
{
class World;
class PoolBase;

/// The entities that have every component of an include list and none of an exclude list, kept up to
/// date by the world as components come and go. Members are stored densely in the order they joined;
/// a leaving member's slot is taken by the last member.
///
/// `for (int entity : filter)` visits the members present when the loop starts. Joins and leaves caused
/// inside the loop (components added or deleted, entities created or deleted) are queued and applied
/// when the loop ends, also when it is left by break or an exception; loops may nest.
class Filter
{
public:
    struct Sentinel
    {
    };

    /// Walks a snapshot of the members and holds the filter's changes back while it lives.
    class Enumerator
    {
    public:
        explicit Enumerator(Filter& filter)
            : _filter(&filter),
              _entities(filter._dense.data()),
              _count(static_cast<int>(filter._dense.size()))
        {
            ++filter._lockCount;
        }
        Enumerator(Enumerator&& other) noexcept
            : _filter(other._filter), _entities(other._entities), _index(other._index), _count(other._count)
        {
            other._filter = nullptr;
        }
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        Enumerator& operator=(Enumerator&&) = delete;
        ~Enumerator()
        {
            if (_filter != nullptr)
            {
                _filter->Unlock();
            }
        }

        int operator*() const { return _entities[_index]; }
        Enumerator& operator++()
        {
            ++_index;
            return *this;
        }
        bool operator==(Sentinel) const { return _index >= _count; }
        bool operator!=(Sentinel) const { return _index < _count; }

    private:
        Filter* _filter;
        const int* _entities;
        int _index = 0;
        int _count;
    };

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    int GetEntitiesCount() const { return static_cast<int>(_dense.size()); }
    /// The member in the first storage slot, InvalidIndex when there is none.
    int First() const { return _dense.empty() ? InvalidIndex : _dense.front(); }
    /// The members in storage order. Not a snapshot: changes applied later show through.
    std::span<const int> GetEntities() const { return _dense; }

    World& GetWorld() { return *_world; }

    Enumerator begin() { return Enumerator(*this); }
    Sentinel end() { return {}; }

private:
    friend class World;
    friend class PoolBase;

    struct PendingChange
    {
        int entity;
        bool joins;
    };

    Filter(World& world, std::vector<PoolBase*> include, std::vector<PoolBase*> exclude, int capacity);

    bool Matches(int entity) const;
    bool IsLocked() const { return _lockCount > 0; }
    /// For a filter no iteration holds: the entity leaves when it is a member. Membership is what the
    /// filter stores, which is then the same as Matches.
    void LeaveIfMember(int entity)
    {
        if (static_cast<std::size_t>(entity) >= _sparse.size()) return;
        const int slot = _sparse[static_cast<std::size_t>(entity)];
        if (slot != InvalidIndex) LeaveSlot(entity, slot);
    }
    /// Membership changes; queued while an iteration is running.
    void Join(int entity);
    void Leave(int entity);
    void ApplyJoin(int entity);
    void ApplyLeave(int entity);
    void LeaveSlot(int entity, int slot);
    void Unlock()
    {
        if (--_lockCount == 0 && !_pending.empty())
        {
            ApplyPending();
        }
    }
    void ApplyPending();

    World* _world;
    std::vector<PoolBase*> _include;
    std::vector<PoolBase*> _exclude;
    /// Members in storage order.
    std::vector<int> _dense;
    /// Entity index -> slot in _dense, InvalidIndex for non-members. Grown to the world's entity capacity.
    std::vector<int> _sparse;
    /// Changes waiting for the running iterations to end, in the order they happened.
    std::vector<PendingChange> _pending;
    int _lockCount = 0;
};
}  // namespace Ecs

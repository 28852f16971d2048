#include "ecs/PoolBase.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "ecs/Filter.h"
#include "ecs/World.h"

namespace Ecs
{
PoolBase::PoolBase(World& world, int id, int denseCapacity) : _world(&world), _id(id)
{
    _sparse.resize(static_cast<std::size_t>(world.GetEntitiesCapacity()), InvalidIndex);
    _denseEntities.reserve(static_cast<std::size_t>(denseCapacity));
}

int PoolBase::BeginAdd(int entity)
{
    assert(_world->IsEntityAlive(entity) && "adding a component to a dead entity");
    // The entity lacks this component, so it is a member of every excluding filter it otherwise matches.
    for (Filter* filter : _excludeFilters)
    {
        if (filter->Matches(entity))
        {
            filter->Leave(entity);
        }
    }
    if (static_cast<std::size_t>(entity) >= _sparse.size())
    {
        _sparse.resize(static_cast<std::size_t>(_world->GetEntitiesCapacity()), InvalidIndex);
    }
    const int slot = static_cast<int>(_denseEntities.size());
    _sparse[static_cast<std::size_t>(entity)] = slot;
    _denseEntities.push_back(entity);
    return slot;
}

void PoolBase::EndAdd(int entity)
{
    _world->OnComponentAdded(entity, _id);
    for (Filter* filter : _includeFilters)
    {
        if (filter->Matches(entity))
        {
            filter->Join(entity);
        }
    }
}

int PoolBase::BeginDel(int entity, int slot)
{
    for (Filter* filter : _includeFilters)
    {
        // A filter no iteration holds is up to date: its own index says whether the entity is a member,
        // without asking every pool of its lists.
        if (!filter->IsLocked())
        {
            filter->LeaveIfMember(entity);
        }
        else if (filter->Matches(entity))
        {
            filter->Leave(entity);
        }
    }
    _sparse[static_cast<std::size_t>(entity)] = InvalidIndex;
    const int last = static_cast<int>(_denseEntities.size()) - 1;
    if (slot != last)
    {
        const int moved = _denseEntities[static_cast<std::size_t>(last)];
        _denseEntities[static_cast<std::size_t>(slot)] = moved;
        _sparse[static_cast<std::size_t>(moved)] = slot;
    }
    _denseEntities.pop_back();
    return slot != last ? last : InvalidIndex;
}

void PoolBase::EndDel(int entity)
{
    for (Filter* filter : _excludeFilters)
    {
        if (filter->Matches(entity))
        {
            filter->Join(entity);
        }
    }
    // Last, because removing the entity's last component frees the entity.
    _world->OnComponentRemoved(entity, _id);
}

#ifndef NDEBUG
void PoolBase::CheckWorldReference(int entity, EntityGeneration taken) const
{
    _world->CheckReference(entity, taken);
}
#endif

void PoolBase::ThrowNoComponent(int entity) const
{
    throw std::logic_error("Pool::Get: entity " + std::to_string(entity) + " has no such component (pool " +
                           std::to_string(_id) + "); was the entity deleted and its index reused?");
}
}  // namespace Ecs

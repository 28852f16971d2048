/*
 * Maps scene objects to entities with an open-addressing hash table that is refilled as a whole by
 * Rebuild and only read by Find. Both start at an object's home slot and step forward, wrapping at
 * the end, until they meet the object or an empty slot. Objects are compared by address, so the
 * answers hold only for the state at the last Rebuild.
 */
#include "Feature.Core/Ecs/Helpers/ViewableIndex.h"

#include <cstdint>

#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
constexpr std::size_t MinimumSize = 16;
}  // namespace

std::size_t ViewableIndex::Home(const Engine::GameObject* object) const
{
    // Objects are at least 16 bytes apart: drop the low bits, then spread the rest.
    const std::uint64_t bits = reinterpret_cast<std::uintptr_t>(object) >> 4;
    // The mask stands in for a modulo, which is correct only while the table's size is a power of
    // two.
    return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ull) >> 32) & (_entries.size() - 1);
}

void ViewableIndex::Rebuild(std::span<const int> entities, Ecs::Pool<Viewable>& viewables)
{
    std::size_t size = MinimumSize;
    // Ten entities need at least 20 slots, so 16 doubles to 32. The slots left empty are what ends
    // the probing loops here and in Find.
    while (size < 2 * entities.size())
    {
        size *= 2;
    }
    _entries.assign(size, Entry{});
    for (const int entity : entities)
    {
        const Engine::GameObject* object = viewables.Get(entity).Object.Get();
        // An entity whose object is gone gets no entry; a null key would look like an empty slot.
        if (object == nullptr)
        {
            continue;
        }
        for (std::size_t i = Home(object);; i = (i + 1) & (size - 1))
        {
            Entry& entry = _entries[i];
            if (entry.object == object)
            {
                break;  // the first entity keeps it
            }
            if (entry.object == nullptr)
            {
                entry = {object, entity};
                break;
            }
        }
    }
}

int ViewableIndex::Find(const Engine::GameObject* object) const
{
    // Before the first Rebuild there are no slots, and the mask of size - 1 would wrap around.
    if (object == nullptr || _entries.empty())
    {
        return EcsWorldConstants::InvalidIndex;
    }
    for (std::size_t i = Home(object);; i = (i + 1) & (_entries.size() - 1))
    {
        const Entry& entry = _entries[i];
        if (entry.object == object)
        {
            return entry.entity;
        }
        // Entries are not removed one by one, so a gap proves that the object was not stored
        // further along.
        if (entry.object == nullptr)
        {
            return EcsWorldConstants::InvalidIndex;
        }
    }
}
}  // namespace Feature::Core

#include "engine/ObjectTable.h"

#include <atomic>
#include <vector>

#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct Slot
{
    Object* object = nullptr;
    std::uint32_t generation = 0;
    bool destroyed = false;
    Transform* transform = nullptr;  // a scene object's
};

struct Table
{
    /// Slot 0 stays empty, so a zeroed handle is no object.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<std::uint32_t> free;
};

Table& TableOfRuntime()
{
    return Runtime::Owned<Table>();
}

// Every occupancy of every slot gets its own number, across Runtimes too: a handle kept from an ended run
// must not find the object that takes the same slot in the next one.
std::uint32_t NextGeneration()
{
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

std::uint32_t ObjectTable::Register(Object& object)
{
    Table& table = TableOfRuntime();
    if (!table.free.empty())
    {
        const std::uint32_t slot = table.free.back();
        table.free.pop_back();
        table.slots[slot] = Slot{&object, NextGeneration()};
        return slot;
    }
    table.slots.push_back(Slot{&object, NextGeneration()});
    // The free list never holds more than every slot: growing it here, while objects are made, leaves
    // freeing them (at the end of a frame that may make nothing) with nothing to allocate.
    if (table.free.capacity() < table.slots.capacity()) table.free.reserve(table.slots.capacity());
    return static_cast<std::uint32_t>(table.slots.size() - 1);
}

void ObjectTable::Unregister(std::uint32_t slot, const Object& object)
{
    Table& table = TableOfRuntime();
    // An object freed after its Runtime's table went away finds another table: nothing to give back there.
    if (slot >= table.slots.size() || table.slots[slot].object != &object) return;
    table.slots[slot] = Slot{nullptr, table.slots[slot].generation};
    table.free.push_back(slot);
}

std::uint32_t ObjectTable::GenerationOf(std::uint32_t slot)
{
    const Table& table = TableOfRuntime();
    return slot < table.slots.size() ? table.slots[slot].generation : 0;
}

namespace
{
const Slot* Live(std::uint32_t slot, std::uint32_t generation)
{
    const Table& table = TableOfRuntime();
    if (slot == 0 || slot >= table.slots.size()) return nullptr;
    const Slot& entry = table.slots[slot];
    if (entry.generation != generation || entry.object == nullptr) return nullptr;
    const bool destroyed =
        FastPaths::On(FastPaths::Path::TableHandles) ? entry.destroyed : entry.object->IsDestroyed();
    return destroyed ? nullptr : &entry;
}

Slot* Occupied(std::uint32_t slot, const Object& object)
{
    Table& table = TableOfRuntime();
    return slot < table.slots.size() && table.slots[slot].object == &object ? &table.slots[slot] : nullptr;
}
}  // namespace

Object* ObjectTable::Resolve(std::uint32_t slot, std::uint32_t generation)
{
    const Slot* entry = Live(slot, generation);
    return entry != nullptr ? entry->object : nullptr;
}

void ObjectTable::MarkDestroyed(std::uint32_t slot, const Object& object)
{
    if (Slot* entry = Occupied(slot, object)) entry->destroyed = true;
}

void ObjectTable::KeepTransform(std::uint32_t slot, const Object& object, Transform* transform)
{
    if (Slot* entry = Occupied(slot, object)) entry->transform = transform;
}

Transform* ObjectTable::ResolveTransform(std::uint32_t slot, std::uint32_t generation)
{
    const Slot* entry = Live(slot, generation);
    if (entry == nullptr) return nullptr;
    if (FastPaths::On(FastPaths::Path::TableHandles)) return entry->transform;
    return static_cast<GameObject*>(entry->object)->transform();
}
}  // namespace Engine

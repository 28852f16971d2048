#include "engine/Physics/ContactPairIndex.h"

#include <stdexcept>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::size_t InitialCapacity = 64;

// Pair keys are two small ids side by side: mix them so neighbouring pairs do not cluster.
std::uint64_t Mix(std::uint64_t key)
{
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    return key;
}
}  // namespace

std::size_t ContactPairIndex::Home(std::uint64_t key) const
{
    return static_cast<std::size_t>(Mix(key)) & (_entries.size() - 1);
}

std::uint32_t* ContactPairIndex::Find(std::uint64_t key)
{
    if (_count == 0 || key == 0) return nullptr;
    const std::size_t mask = _entries.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask)
    {
        Entry& entry = _entries[i];
        if (entry.key == key) return &entry.slot;
        if (entry.key == 0) return nullptr;
    }
}

void ContactPairIndex::Prefetch(std::uint64_t key) const
{
    if (!_entries.empty()) __builtin_prefetch(&_entries[Home(key)]);
}

void ContactPairIndex::Insert(std::uint64_t key, std::uint32_t slot)
{
    if (key == 0) throw std::invalid_argument("ContactPairIndex: key 0 marks an empty entry");
    if ((_count + 1) * 2 > _entries.size()) Grow();
    const std::size_t mask = _entries.size() - 1;
    std::size_t i = Home(key);
    while (_entries[i].key != 0) i = (i + 1) & mask;
    _entries[i] = {key, slot};
    ++_count;
}

void ContactPairIndex::Erase(std::uint64_t key)
{
    if (_count == 0 || key == 0) return;
    const std::size_t mask = _entries.size() - 1;
    std::size_t hole = Home(key);
    while (_entries[hole].key != key)
    {
        if (_entries[hole].key == 0) return;
        hole = (hole + 1) & mask;
    }
    // Close the gap: pull back each later entry of the run that may not sit past the hole, so every key
    // stays reachable from its home without tombstones.
    for (std::size_t next = (hole + 1) & mask; _entries[next].key != 0; next = (next + 1) & mask)
    {
        const std::size_t home = Home(_entries[next].key);
        // The entry may stay where it is if its home lies cyclically in (hole, next].
        const bool stays = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (stays) continue;
        _entries[hole] = _entries[next];
        hole = next;
    }
    _entries[hole] = {};
    --_count;
}

void ContactPairIndex::Grow()
{
    std::vector<Entry> old(_entries.empty() ? InitialCapacity : _entries.size() * 2);
    old.swap(_entries);
    _count = 0;
    for (const Entry& entry : old)
        if (entry.key != 0) Insert(entry.key, entry.slot);
}
}  // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{
/// Maps a contact pair's key to its slot in a dense list. Open addressing with linear probing, so a pair that
/// begins and ends every step reuses the table's storage instead of making and freeing a node; the table only
/// grows (when half full) and never shrinks. Key 0 marks an empty entry and cannot be stored.
class ContactPairIndex final
{
public:
    /// The slot stored for key, or nullptr; the pointer is good until the next Insert.
    std::uint32_t* Find(std::uint64_t key);
    /// Adds a key that is not in the index. Throws std::invalid_argument for key 0.
    void Insert(std::uint64_t key, std::uint32_t slot);
    /// Removes key if it is there.
    void Erase(std::uint64_t key);
    /// Starts reading the entry key would be looked for at: lookups made in a row for scattered keys then
    /// wait for memory once, not each in turn.
    void Prefetch(std::uint64_t key) const;

    std::size_t size() const { return _count; }
    std::size_t capacity() const { return _entries.size(); }

private:
    struct Entry
    {
        std::uint64_t key = 0;
        std::uint32_t slot = 0;
    };

    std::size_t Home(std::uint64_t key) const;
    void Grow();

    std::vector<Entry> _entries;  // size 0 or a power of two
    std::size_t _count = 0;
};
}  // namespace Engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace Engine
{
/// Tells the components of a fresh copy where the copies of the original tree's objects are, so a component
/// that points at another object of its own tree can point at the copy instead.
class ObjectRemap
{
public:
    ObjectRemap() = default;
    /// With room for this many pairs: filled without allocating again.
    explicit ObjectRemap(std::size_t pairs) { _pairs.reserve(pairs); }

    /// A later pair for the same original replaces the earlier one.
    void Add(const Object* original, Object* copy)
    {
        _pairs.push_back({original, copy, _added++});
        _sorted = false;
    }

    /// The copy of original when it belongs to the copied tree, else original itself.
    template <class T>
    T* Map(T* original) const
    {
        if (original == nullptr) return nullptr;
        const Pair* found = Find(original);
        return found == nullptr ? original : static_cast<T*>(found->copy);
    }

    /// True when original belongs to the copied tree.
    bool Contains(const Object* original) const { return Find(original) != nullptr; }

private:
    struct Pair
    {
        const Object* original;
        Object* copy;
        std::size_t added;  // later pairs of the same original win
    };

    // A sorted list rather than a hash map: made for every copy, it allocates once and is asked a few times.
    const Pair* Find(const Object* original) const
    {
        if (!_sorted)
        {
            std::sort(_pairs.begin(), _pairs.end(),
                      [](const Pair& a, const Pair& b) {
                          return a.original != b.original ? std::less<>()(a.original, b.original)
                                                          : a.added < b.added;
                      });
            // Of each run of pairs for one original the last one added is kept.
            const auto kept =
                std::unique(_pairs.rbegin(), _pairs.rend(),
                            [](const Pair& a, const Pair& b) { return a.original == b.original; });
            _pairs.erase(_pairs.begin(), kept.base());
            _sorted = true;
        }
        const auto at = std::lower_bound(_pairs.begin(), _pairs.end(), original,
                                         [](const Pair& pair, const Object* key)
                                         { return std::less<>()(pair.original, key); });
        return at != _pairs.end() && at->original == original ? &*at : nullptr;
    }

    mutable std::vector<Pair> _pairs;
    mutable bool _sorted = true;
    std::size_t _added = 0;
};
}  // namespace Engine

#pragma once

#include <unordered_map>

#include "engine/Object.h"

namespace Engine
{
/// Tells the components of a fresh copy where the copies of the original tree's objects are, so a component
/// that points at another object of its own tree can point at the copy instead.
class ObjectRemap
{
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }

    /// The copy of original when it belongs to the copied tree, else original itself.
    template <class T>
    T* Map(T* original) const
    {
        if (original == nullptr) return nullptr;
        const auto it = _map.find(original);
        return it == _map.end() ? original : static_cast<T*>(it->second);
    }

    /// True when original belongs to the copied tree.
    bool Contains(const Object* original) const { return _map.count(original) != 0; }

private:
    std::unordered_map<const Object*, Object*> _map;
};
}  // namespace Engine

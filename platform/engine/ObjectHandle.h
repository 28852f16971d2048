#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/ObjectTable.h"

namespace Engine
{
class GameObject;
class Transform;

/// A reference to a scene object (or component) that may outlive it: the object's slot in the live Runtime's
/// object table and the generation of that occupancy of the slot. A slot gets a new generation with every
/// object that takes it, so a handle kept past its object reads as gone (nullptr) and never touches freed
/// memory, even once the slot holds another object or the Runtime has ended. Trivially copyable, so ECS
/// components can hold it.
/// An object marked with Destroy reads as gone at once, as with ObjectRef.
template <class T>
class ObjectHandle
{
public:
    ObjectHandle() = default;
    ObjectHandle(std::nullptr_t) {}
    ObjectHandle(T* object)
    {
        if (object == nullptr) return;
        _slot = object->tableSlot();
        _generation = ObjectTable::GenerationOf(_slot);
    }

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(_slot, _generation)); }
    T* operator->() const { return Get(); }
    /// The object for use within this frame (nullptr once destroyed); handles compare as these pointers.
    operator T*() const { return Get(); }
    /// A scene object's transform (nullptr once the object is destroyed), found without reading the object.
    Transform* transform() const requires std::is_same_v<T, GameObject>
    {
        return ObjectTable::ResolveTransform(_slot, _generation);
    }
    /// Which object this handle was made for: equal for handles to the same object, and never the same for
    /// two objects, even once one is gone.
    std::uint64_t identity() const { return std::uint64_t{_slot} << 32 | _generation; }

private:
    /// Slot 0 is no object.
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};
}  // namespace Engine

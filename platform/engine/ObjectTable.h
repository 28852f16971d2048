#pragma once

#include <cstdint>

namespace Engine
{
class Object;
class Transform;

/// Engine-internal: the live Runtime's table of every Object, which ObjectHandle resolves through. Each
/// object takes a slot when it is made and gives it back when it is freed; each occupancy of a slot has a
/// generation of its own, so a handle to a former occupant no longer matches.
class ObjectTable
{
public:
    /// A slot for a new object (never 0).
    static std::uint32_t Register(Object& object);
    /// The object is being freed: its slot is empty until the next object takes it.
    static void Unregister(std::uint32_t slot, const Object& object);
    static std::uint32_t GenerationOf(std::uint32_t slot);
    /// The object in the slot if the generation still matches and it is not destroyed, else nullptr.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

    /// The object was destroyed (it reads as gone from now on). The table keeps that beside the slot, so
    /// that resolving a handle reads the table only, not the object too.
    static void MarkDestroyed(std::uint32_t slot, const Object& object);
    /// A scene object's transform, kept beside its slot for the same reason.
    static void KeepTransform(std::uint32_t slot, const Object& object, Transform* transform);
    /// The transform of the scene object in the slot, as Resolve would find the object, else nullptr.
    static Transform* ResolveTransform(std::uint32_t slot, std::uint32_t generation);
};
}  // namespace Engine

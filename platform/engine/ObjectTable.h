#pragma once

#include <cstdint>

namespace Engine
{
class Object;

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
};
}  // namespace Engine

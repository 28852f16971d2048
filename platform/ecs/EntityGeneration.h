#pragma once

#include <cstdint>
#include <type_traits>

namespace Ecs
{
/// Which life of an entity index a reference was taken in. Entity indices are reused, so an index kept
/// across frames (a weapon's owner, a projectile's weapon) may come to name another entity once its own is
/// deleted. Kept beside such an index (as a [[no_unique_address]] member) and given to Pool::Get / Has, it
/// lets Debug builds stop with an error there; Release builds keep nothing and check nothing.
struct EntityGeneration
{
#ifndef NDEBUG
    /// 0: not recorded (a reference made without its world), never checked.
    std::uint32_t value = 0;
#endif
    friend bool operator==(const EntityGeneration&, const EntityGeneration&) = default;
};

#ifdef NDEBUG
static_assert(std::is_empty_v<EntityGeneration>, "Release builds keep no generation");
#endif
}  // namespace Ecs

#pragma once

namespace Feature::Core
{
/// The entity is deleted at the end of this frame. Adding it twice changes nothing.
struct DestroyIntent
{
    static constexpr const char* Name = "DestroyIntent";
};
}  // namespace Feature::Core

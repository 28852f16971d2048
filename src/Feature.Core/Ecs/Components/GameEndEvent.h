#pragma once

namespace Feature::Core
{
/// The hero died this frame.
struct GameEndEvent
{
    static constexpr const char* Name = "GameEndEvent";
};
}  // namespace Feature::Core

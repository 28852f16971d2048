#pragma once

namespace Feature::Core
{
/// A new game starts this frame.
struct GameResetEvent
{
    static constexpr const char* Name = "GameResetEvent";
};
}  // namespace Feature::Core

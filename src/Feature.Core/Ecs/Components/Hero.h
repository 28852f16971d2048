#pragma once

namespace Feature::Core
{
/// The player's hero. At most one exists; none means the game has ended.
struct Hero
{
    static constexpr const char* Name = "Hero";
};
}  // namespace Feature::Core

#pragma once

namespace Feature::Core
{
/// The player asked for a new game. Not marked for destruction when made; its consumer marks it.
struct GameResetIntent
{
    static constexpr const char* Name = "GameResetIntent";
};
}  // namespace Feature::Core

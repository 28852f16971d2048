#pragma once

namespace Feature::Core
{
/// Exists while there is no hero. Not marked for destruction when made.
struct GameEndInfo
{
    static constexpr const char* Name = "GameEndInfo";

    float Elapsed;  ///< seconds since the game ended
};
}  // namespace Feature::Core

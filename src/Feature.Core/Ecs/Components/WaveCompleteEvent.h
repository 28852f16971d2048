#pragma once

namespace Feature::Core
{
/// The current wave has spawned all its groups.
struct WaveCompleteEvent
{
    static constexpr const char* Name = "WaveCompleteEvent";
};
}  // namespace Feature::Core

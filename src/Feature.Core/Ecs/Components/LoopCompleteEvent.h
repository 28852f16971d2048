#pragma once

namespace Feature::Core
{
/// A new pass through the configured waves begins.
struct LoopCompleteEvent
{
    static constexpr const char* Name = "LoopCompleteEvent";
};
}  // namespace Feature::Core

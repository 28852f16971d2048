#pragma once

#include <string_view>

namespace Engine
{
/// Where an Animator is: its current state and how far through that state's clip.
struct AnimatorStateInfo
{
    /// Animator::StringToHash of the state's name; 0 when no state has been entered yet.
    int shortNameHash = 0;
    /// Time in the state divided by the clip length (grows past 1 on a looping clip; 0 for an empty clip).
    float normalizedTime = 0.0f;
    /// Clip length in seconds.
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};
}  // namespace Engine

#pragma once

#include "Feature.Core/Ecs/Components/Vector3.h"

namespace Feature::Core
{
/// The backpack is shaking. Lives on the backpack entity itself and is removed when Duration runs out.
struct BackpackShakeIntent
{
    static constexpr const char* Name = "BackpackShakeIntent";

    float Duration;            ///< seconds left
    Vector3 OriginalPosition;  ///< local position of the backpack object before shaking
};
}  // namespace Feature::Core

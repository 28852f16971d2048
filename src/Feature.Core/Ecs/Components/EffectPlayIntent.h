#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/EffectType.h"

namespace Feature::Core
{
/// Request to play a one-shot visual effect.
struct EffectPlayIntent
{
    static constexpr const char* Name = "EffectPlayIntent";

    Feature::Core::EffectType EffectType;
    Vector2 Position;  ///< world units
};
}  // namespace Feature::Core

#pragma once

#include "engine/ObjectHandle.h"

namespace Engine
{
class Transform;
}  // namespace Engine

namespace Feature::Core
{
/// Scene transform that the views of the simulation are parented to.
struct ViewTransform
{
    static constexpr const char* Name = "ViewTransform";

    Engine::ObjectHandle<Engine::Transform> Value;
};
}  // namespace Feature::Core

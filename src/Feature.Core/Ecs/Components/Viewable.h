#pragma once

#include "engine/ObjectHandle.h"

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
/// The entity has a scene object. Removed on its own when that object is destroyed; until then the handle
/// reads as gone as soon as the object is.
struct Viewable
{
    static constexpr const char* Name = "Viewable";

    Engine::ObjectHandle<Engine::GameObject> Object;
};
}  // namespace Feature::Core

#pragma once

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
/// The entity has a scene object. Removed on its own when that object is destroyed.
struct Viewable
{
    static constexpr const char* Name = "Viewable";

    Engine::GameObject* Object;
};
}  // namespace Feature::Core

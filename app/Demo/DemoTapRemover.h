#pragma once

#include "engine/Component.h"

namespace Engine
{
class Camera;
}

namespace App
{
/// Takes out the item under a finger that touches the screen: the touch point is turned into the world
/// through the camera and the physics world says which collider holds it.
class DemoTapRemover final : public Engine::Component
{
public:
    static void Register();

    /// Items taken out since the start.
    int removedCount() const { return _removed; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Update() override;

private:
    Engine::Camera* _camera = nullptr;
    int _removed = 0;
};
}  // namespace App

#pragma once

#include "ecs/ISystem.h"
#include "engine/ObjectRef.h"

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;

/// Puts the fixed scene of a level in place once, at initialisation: the "LevelParent" object in front of the
/// game camera that parents every view of the simulation, the background and the backpack, each with its
/// entity. Destroying the system removes the level parent and every view below it.
class LevelLayoutInitSystem final : public Ecs::ISystem
{
public:
    /// Local scale of the level parent: the level is laid out in world units and shown at 0.6 of them.
    static constexpr float LevelScale = 0.6f;
    /// How far in front of the camera the level parent stands, world units along +z.
    static constexpr float CameraDistance = 5.0f;

    explicit LevelLayoutInitSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Destroy(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    // A weak handle: the scene may have gone (engine shutdown) before the simulation is torn down.
    Engine::ObjectRef<Engine::GameObject> _levelParent;
};
}  // namespace Feature::Core

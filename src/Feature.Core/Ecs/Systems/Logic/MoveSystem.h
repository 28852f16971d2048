#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct Movable;
struct Rotatable;
struct Transform;

/// The one integrator of the simulation: advances positions and rotations by their velocities over the
/// frame and writes the results into Transform. Runs after everything that steers entities in a frame.
///
/// Movable.Position is authoritative: Transform.Position is overwritten from it every frame, so whoever
/// steers a moving entity by position writes Movable.Position (with a zero velocity).
class MoveSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Filter* _movableFilter = nullptr;
    Ecs::Filter* _rotatableFilter = nullptr;
    Ecs::Pool<Movable>* _movablePool = nullptr;
    Ecs::Pool<Rotatable>* _rotatablePool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
};
}  // namespace Feature::Core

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
struct Transform;
struct Viewable;

/// Puts the scene object of every entity with a simulated Transform where the simulation has it: world
/// position (x, y, 0) and world rotation about z. Entities without a Transform (items, the backpack) are
/// left to physics.
class TransformApplySystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _transformFilter = nullptr;
};
}  // namespace Feature::Core

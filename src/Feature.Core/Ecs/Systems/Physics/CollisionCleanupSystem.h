#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
}  // namespace Ecs

namespace Feature::Core
{
/// First of every physics step: deletes the contacts the previous step found. A contact is read by the
/// logic passes that run between two physics steps and then goes, so each step starts with none.
class CollisionCleanupSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _collisionFilter = nullptr;
};
}  // namespace Feature::Core

#pragma once

#include <vector>

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct Collision;
struct DestroyIntent;
struct ItemTwin;
struct Weapon;

/// Last of the logic pass: extends the frame's destructions to what depends on a marked entity, so that
/// nothing is left naming an index that is about to be freed and reused:
///  - a Collision that names a marked entity on either side;
///  - a weapon entity whose owner is marked (a dying hero takes its backpack weapons along);
///  - the dragged twin of a marked item.
/// Only what was marked when the run began counts; what this run marks is not followed further, so there
/// are no chains. Projectiles in flight outlive their weapon.
class DestroyDependentSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _collisionFilter = nullptr;
    Ecs::Filter* _weaponFilter = nullptr;
    Ecs::Filter* _twinFilter = nullptr;
    Ecs::Pool<Collision>* _collisionPool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<ItemTwin>* _itemTwinPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    /// Dependents found in this run, marked only once the search is over so that they do not count as
    /// marked while it lasts. Keeps its capacity from frame to frame.
    std::vector<int> _dependents;
};
}  // namespace Feature::Core

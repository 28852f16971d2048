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
struct Unit;
struct Viewable;

/// Drives every unit's move and attack animations from its UnitState, each frame: None stands still, Move
/// walks, Attack raises the attack flag (a unit is in Attack only in the frame one of its weapons struck),
/// ReadyToAttack leaves the flags as they are.
class UnitViewApplyStateSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    /// std::out_of_range for a state outside UnitState.
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
};
}  // namespace Feature::Core

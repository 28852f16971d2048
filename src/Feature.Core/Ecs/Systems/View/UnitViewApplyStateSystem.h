#pragma once

#include <cstdint>
#include <vector>

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class Animator;
class GameObject;
}  // namespace Engine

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
    /// The animator found in a unit's view, kept while the view and its tree stand (the search skips
    /// inactive objects, so activity counts).
    struct FoundAnimator
    {
        std::uint64_t objectId = 0;
        std::uint64_t foundAt = 0;
        Engine::Animator* animator = nullptr;
    };

    Engine::Animator* AnimatorOf(int entity, const Engine::GameObject& object);

    std::vector<FoundAnimator> _animators;  ///< by entity index
    Ecs::Pool<Unit>* _unitPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Filter* _unitFilter = nullptr;
};
}  // namespace Feature::Core

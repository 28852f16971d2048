#pragma once

#include "engine/Animation/StateMachineBehaviour.h"

namespace Feature::Core
{
/// On the damage state of a unit's animator: a frame with hits raises the damage flag, and it is lowered as
/// soon as the damage animation starts, so the animation plays once for that frame.
class UnitDamaged final : public Engine::StateMachineBehaviour
{
public:
    /// Makes "UnitDamaged" known to animator controllers. Registering again changes nothing.
    static void Register();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo) override;
};
}  // namespace Feature::Core

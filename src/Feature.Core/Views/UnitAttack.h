#pragma once

#include "engine/Animation/StateMachineBehaviour.h"

namespace Feature::Core
{
/// On the attack state of a unit's animator: the attack flag is raised for one attack, so it is lowered as
/// soon as the attack animation starts.
class UnitAttack final : public Engine::StateMachineBehaviour
{
public:
    /// Makes "UnitAttack" known to animator controllers. Registering again changes nothing.
    static void Register();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo) override;
};
}  // namespace Feature::Core

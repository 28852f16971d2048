/*
 * Clears the "IsAttacking" animator flag on entering the state it is attached to, finding the
 * parameter by a hash that is computed once.
 */
#include "Feature.Core/Views/UnitAttack.h"

#include "engine/Animation/Animator.h"

namespace Feature::Core
{
namespace
{
const int IsAttackingId = Engine::Animator::StringToHash("IsAttacking");
}  // namespace

void UnitAttack::Register()
{
    Engine::StateMachineBehaviour::Register<UnitAttack>("UnitAttack");
}

void UnitAttack::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    animator.SetBool(IsAttackingId, false);
}
}  // namespace Feature::Core

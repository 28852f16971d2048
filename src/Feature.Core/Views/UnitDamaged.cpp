/*
 * Clears the "IsDamaged" animator flag on entering the state it is attached to, finding the
 * parameter by a hash that is computed once.
 */
#include "Feature.Core/Views/UnitDamaged.h"

#include "engine/Animation/Animator.h"

namespace Feature::Core
{
namespace
{
const int IsDamagedId = Engine::Animator::StringToHash("IsDamaged");
}  // namespace

void UnitDamaged::Register()
{
    Engine::StateMachineBehaviour::Register<UnitDamaged>("UnitDamaged");
}

void UnitDamaged::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    animator.SetBool(IsDamagedId, false);
}
}  // namespace Feature::Core

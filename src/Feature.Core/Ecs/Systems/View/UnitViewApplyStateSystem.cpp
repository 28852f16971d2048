#include "Feature.Core/Ecs/Systems/View/UnitViewApplyStateSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Animation/Animator.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
const int IsMovingId = Engine::Animator::StringToHash("IsMoving");
const int IsAttackingId = Engine::Animator::StringToHash("IsAttacking");
}  // namespace

void UnitViewApplyStateSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _unitPool = &world.GetPool<Unit>();
    _viewablePool = &world.GetPool<Viewable>();
    _unitFilter = &world.Filter<Unit>().Inc<Viewable>().End();
}

void UnitViewApplyStateSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_unitFilter)
    {
        const UnitState state = _unitPool->Get(entity).State;
        const Engine::GameObject* object = _viewablePool->Get(entity).Object;
        Engine::Animator* animator =
            object != nullptr ? object->GetComponentInChildren<Engine::Animator>() : nullptr;
        switch (state)
        {
            case UnitState::None:
                if (animator != nullptr)
                {
                    animator->SetBool(IsMovingId, false);
                    animator->SetBool(IsAttackingId, false);
                }
                break;
            case UnitState::Move:
                if (animator != nullptr)
                {
                    animator->SetBool(IsMovingId, true);
                    animator->SetBool(IsAttackingId, false);
                }
                break;
            case UnitState::ReadyToAttack:
                break;
            case UnitState::Attack:
                if (animator != nullptr)
                {
                    animator->SetBool(IsMovingId, false);
                    animator->SetBool(IsAttackingId, true);
                }
                break;
            default:
                throw std::out_of_range("UnitViewApplyStateSystem: unknown unit state " +
                                        std::to_string(static_cast<int>(state)));
        }
    }
}
}  // namespace Feature::Core

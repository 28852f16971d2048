/*
 * Walks each frame over the entities that have both a Unit and a Viewable and turns the unit's
 * state into two animator flags. Run reads the state and the view object, asks AnimatorOf for the
 * animator, then sets the flags. AnimatorOf keeps one record per entity index, so the component
 * search is repeated only when the object or its tree has changed. Init must run first, as it
 * fetches the pools and the filter that Run dereferences.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyStateSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Animation/Animator.h"
#include "engine/FastPaths.h"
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
        Engine::Animator* animator = object != nullptr ? AnimatorOf(entity, *object) : nullptr;
        // The switch is reached without an animator too, so an unknown state throws even for a
        // unit that has no view object.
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
            // An attack flag raised earlier stays up here: Attack in one frame sets it,
            // ReadyToAttack in the next keeps it, and nothing in this system lowers it until Move
            // or None.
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

Engine::Animator* UnitViewApplyStateSystem::AnimatorOf(int entity, const Engine::GameObject& object)
{
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::UnitViewParts))
    {
        return object.GetComponentInChildren<Engine::Animator>();
    }
    const auto index = static_cast<std::size_t>(entity);
    // Grows on demand to fit the index: entity 5 with three records resizes to 6. The resize may
    // move the records, so the reference below is taken only after it.
    if (index >= _animators.size())
    {
        _animators.resize(index + 1);
    }
    // The search skips an inactive view; below it, only a change of the view's own tree matters.
    if (!object.activeInHierarchy())
    {
        return nullptr;
    }
    FoundAnimator& found = _animators[index];
    // A null result is remembered as well, so a view without an animator is not searched again
    // until its tree changes. Comparing the object's id covers an entity index that now shows
    // another object.
    if (found.objectId != object.GetInstanceID() || found.foundAt != object.treeChanges())
    {
        found.objectId = object.GetInstanceID();
        found.foundAt = object.treeChanges();
        found.animator = object.GetComponentInChildren<Engine::Animator>();
    }
    return found.animator;
}
}  // namespace Feature::Core

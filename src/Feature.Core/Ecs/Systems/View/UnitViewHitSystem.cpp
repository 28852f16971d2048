/*
 * Goes through the frame's HitIntent entities and, for each target that still has a view object,
 * raises the damage flag and plays the hit sound. The hit is an entity of its own; the unit it
 * struck is reached through TargetIndex.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewHitSystem.h"

#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
const int IsDamagedId = Engine::Animator::StringToHash("IsDamaged");
}  // namespace

void UnitViewHitSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _hitIntentPool = &world.GetPool<HitIntent>();
    _viewablePool = &world.GetPool<Viewable>();
    _hitIntentFilter = &world.Filter<HitIntent>().End();
}

void UnitViewHitSystem::Run(Ecs::SystemGroup&)
{
    // Hits are not merged by target: two on one unit in a frame set the flag twice, which changes
    // nothing more, and call Play twice.
    for (const int hit : *_hitIntentFilter)
    {
        // A hit may name -1 or an entity without a view (a unit deleted in an earlier frame).
        const int target = _hitIntentPool->Get(hit).TargetIndex;
        if (!_viewablePool->Has(target))
        {
            continue;
        }
        const Engine::GameObject* object = _viewablePool->Get(target).Object;
        if (object == nullptr)
        {
            continue;
        }
        if (Engine::Animator* animator = object->GetComponentInChildren<Engine::Animator>())
        {
            animator->SetBool(IsDamagedId, true);
        }
        // Unlike the animator, which may sit on a child, the sound source is looked up on the
        // view's own object only.
        if (Engine::AudioSource* sound = object->GetComponent<Engine::AudioSource>())
        {
            sound->Play();
        }
    }
}
}  // namespace Feature::Core

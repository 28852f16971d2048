/*
 * Resolves each ExplosionIntent into one HitIntent per unit in reach and one effect request. Run
 * compares every explosion with every unit that has a position, so its cost grows with the product
 * of the two. Damage is requested and not applied here, so the order in which units are visited
 * does not change who is hit.
 */
#include "Feature.Core/Ecs/Systems/Logic/ExplosionSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void ExplosionSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _explosionIntentPool = &_world->GetPool<ExplosionIntent>();
    _transformPool = &_world->GetPool<Transform>();
    _hitIntentPool = &_world->GetPool<HitIntent>();
    _effectPlayIntentPool = &_world->GetPool<EffectPlayIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _explosionFilter = &_world->Filter<ExplosionIntent>().End();
    // A unit without a Transform has no position to measure from and is left out.
    _unitFilter = &_world->Filter<Unit>().Inc<Transform>().End();
}

void ExplosionSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_explosionFilter)
    {
        // Copied, not referenced, so the values hold while entities and components are added
        // below.
        const ExplosionIntent explosion = _explosionIntentPool->Get(entity);
        for (const int unit : *_unitFilter)
        {
            // The radius counts inclusively, world units.
            if (Vector2::Distance(_transformPool->Get(unit).Position, explosion.Position) > explosion.Radius)
            {
                continue;
            }
            // Overlapping explosions are not merged: two of damage 5 give a unit in both two
            // intents of 5.
            HitIntent& hitIntent = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_hitIntentPool);
            hitIntent.TargetIndex = unit;
            hitIntent.Damage = explosion.Damage;
        }

        // Stands outside the unit loop, so the effect is requested once per explosion, even when
        // no unit was in reach.
        EffectPlayIntent& play = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_effectPlayIntentPool);
        play.EffectType = EffectType::Explosion;
        play.Position = explosion.Position;
    }
}
}  // namespace Feature::Core

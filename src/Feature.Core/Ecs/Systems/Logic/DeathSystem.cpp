/*
 * Looks for units without hit points, marks them with DestroyIntent and announces the death
 * through separate one-frame entities. Run decides by unit type what is announced, and PlayEffect
 * builds the effect request for both heroes and enemies. The dead unit needs a Transform, since
 * its position is read before the type is looked at.
 */
#include "Feature.Core/Ecs/Systems/Logic/DeathSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void DeathSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _unitPool = &_world->GetPool<Unit>();
    _enemyPool = &_world->GetPool<Enemy>();
    _transformPool = &_world->GetPool<Transform>();
    _gameEndEventPool = &_world->GetPool<GameEndEvent>();
    _itemDropIntentPool = &_world->GetPool<ItemDropIntent>();
    _effectPlayIntentPool = &_world->GetPool<EffectPlayIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _unitFilter = &_world->Filter<Unit>().End();
}

void DeathSystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_unitFilter)
    {
        const Unit& unit = _unitPool->Get(entity);
        if (unit.Hp > 0)
        {
            continue;
        }
        // Type and position are taken by value before anything is added below, so no reference to
        // the unit has to outlast changes to the pools.
        const UnitType type = unit.Type;
        // A hero already leaving for a new game (NewGameRequest) that is hit in its last frame does not
        // end the new game.
        if (type == UnitType::Hero && _destroyIntentPool->Has(entity))
        {
            continue;
        }
        const Vector2 position = _transformPool->Get(entity).Position;
        _destroyIntentPool->Add(entity);

        // A unit of any other type is just marked: no event, drop or effect.
        if (type == UnitType::Hero)
        {
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_gameEndEventPool);
            PlayEffect(EffectType::HeroDeath, position);
        }
        else if (type == UnitType::Enemy)
        {
            ItemDropIntent& intent = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemDropIntentPool);
            // The enemy has only been marked so far, so its Enemy component can still be read.
            intent.EnemyType = _enemyPool->Get(entity).Type;
            intent.Position = position;
            PlayEffect(EffectType::EnemyDeath, position);
        }
    }
}

// The request holds its own copy of the position and does not name the unit, so it does not depend
// on the unit still existing.
void DeathSystem::PlayEffect(EffectType type, Vector2 position)
{
    EffectPlayIntent& play = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_effectPlayIntentPool);
    play.EffectType = type;
    play.Position = position;
}
}  // namespace Feature::Core

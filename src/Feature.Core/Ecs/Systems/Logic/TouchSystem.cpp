#include "Feature.Core/Ecs/Systems/Logic/TouchSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/BackpackShakeIntent.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/BackpackOutline.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/UI/EventSystem.h"

namespace Feature::Core
{
TouchSystem::TouchSystem(const GameplayContext& context) : _context(context) {}

void TouchSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _viewableFilter = &_world->Filter<Viewable>().End();
    _itemTwinFilter = &_world->Filter<ItemTwin>().End();
    _backpackFilter = &_world->Filter<Backpack>().End();
    _idleBackpackFilter = &_world->Filter<Backpack>().Exc<BackpackShakeIntent>().End();
    _heroFilter = &_world->Filter<Hero>().End();
    _gameEndInfoFilter = &_world->Filter<GameEndInfo>().End();
    _gameResetIntentFilter = &_world->Filter<GameResetIntent>().End();
    _gameResetEventFilter = &_world->Filter<GameResetEvent>().End();
    _viewablePool = &_world->GetPool<Viewable>();
    _itemPool = &_world->GetPool<Item>();
    _itemTwinPool = &_world->GetPool<ItemTwin>();
    _transformPool = &_world->GetPool<Transform>();
    _movablePool = &_world->GetPool<Movable>();
    _backpackShakeIntentPool = &_world->GetPool<BackpackShakeIntent>();
    _itemMergeIntentPool = &_world->GetPool<ItemMergeIntent>();
    _itemThrowIntentPool = &_world->GetPool<ItemThrowIntent>();
    _gameResetIntentPool = &_world->GetPool<GameResetIntent>();
    _gameEndInfoPool = &_world->GetPool<GameEndInfo>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void TouchSystem::Run(Ecs::SystemGroup&)
{
    if (Engine::Input::touchCount() == 0)
    {
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Vector2 position = touch.position;
    // A touch that began on a button or a popup's backdrop is the UI's: it never drags, merges, shakes the
    // backpack or starts a new game.
    if (Engine::EventSystem::IsTouchOverUI(touch.fingerId))
    {
        return;
    }

    if (IsGameEnded())
    {
        // A cancelled touch is the system's doing, not the player's: it starts nothing.
        if (touch.phase == Engine::TouchPhase::Ended)
        {
            RequestReset();
        }
        return;
    }

    // Without the game camera no touch can be placed in the world.
    if (_context.Instances.GameCamera() == nullptr)
    {
        return;
    }

    if (touch.phase == Engine::TouchPhase::Began)
    {
        Press(position);
    }
    else if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Cancelled)
    {
        Release(position);
    }

    // A twin made by this frame's press follows the finger from the start.
    const Vector2 world = ScreenToWorld(position);
    for (const int twin : *_itemTwinFilter)
    {
        _movablePool->Get(twin).Position = world;
    }
}

bool TouchSystem::IsGameEnded() const
{
    return _heroFilter->GetEntitiesCount() == 0;
}

void TouchSystem::Press(Vector2 screenPosition)
{
    // Only backpack items are dragged: a flying sword, axe or bomb is drawn from an item template and has
    // its collider in the same place, but dragging a projectile would make a twin of something that is not
    // an item.
    const int touched = GetTouchedEntity(screenPosition);
    if (touched != EcsWorldConstants::InvalidIndex && _itemPool->Has(touched))
    {
        const int twin = _world->NewEntity();
        _itemTwinPool->Add(twin).OriginalEntity = touched;
        _transformPool->Add(twin);
        _movablePool->Add(twin);
        return;
    }

    // A press beside the items shakes the backpack; one that is shaking already is not restarted.
    const float duration = _context.Configs.GeneralConfig().ShakeDuration();
    for (const int backpack : *_idleBackpackFilter)
    {
        if (!_viewablePool->Has(backpack) || _viewablePool->Get(backpack).Object == nullptr)
        {
            continue;
        }
        const Vector3 original = _viewablePool->Get(backpack).Object->transform()->localPosition();
        BackpackShakeIntent& shake = _backpackShakeIntentPool->Add(backpack);
        shake.Duration = duration;
        shake.OriginalPosition = original;
    }
}

void TouchSystem::Release(Vector2 screenPosition)
{
    for (const int twin : *_itemTwinFilter)
    {
        // The dragged item already left this frame (over the limit line): the drag just ends, so the item
        // is neither announced as removed twice nor merged away.
        const int item = _itemTwinPool->Get(twin).OriginalEntity;
        if (!_destroyIntentPool->Has(item))
        {
            if (IsOutsideBackpack(screenPosition))
            {
                Throw(twin);
            }
            else
            {
                const int destination = GetTouchedEntity(screenPosition);
                if (destination != EcsWorldConstants::InvalidIndex)
                {
                    Merge(twin, destination);
                }
            }
        }
        _destroyIntentPool->Add(twin);
    }
}

void TouchSystem::RequestReset()
{
    // One request per new game: a second tap that ends while a request waits, or in the very frame the
    // reset happens (the new hero is spawned later in that frame), would reset the new game at once.
    if (_gameResetIntentFilter->GetEntitiesCount() > 0 || _gameResetEventFilter->GetEntitiesCount() > 0)
    {
        return;
    }
    for (const int info : *_gameEndInfoFilter)
    {
        if (_gameEndInfoPool->Get(info).Elapsed > ResetDelay)
        {
            _gameResetIntentPool->Add(_world->NewEntity());
            return;
        }
    }
}

bool TouchSystem::IsOutsideBackpack(Vector2 screenPosition) const
{
    const int backpack = _backpackFilter->First();
    if (backpack == EcsWorldConstants::InvalidIndex || !_viewablePool->Has(backpack))
    {
        return false;
    }
    const Engine::EdgeCollider2D* outline = BackpackOutline::Of(_viewablePool->Get(backpack).Object);
    if (outline == nullptr)
    {
        return false;
    }
    return BackpackOutline::IsOutside(outline->bounds(), ScreenToWorld(screenPosition));
}

void TouchSystem::Merge(int twinEntityIndex, int destinationEntityIndex)
{
    const int source = _itemTwinPool->Get(twinEntityIndex).OriginalEntity;
    if (destinationEntityIndex == source)
    {
        return;
    }
    // The twin's place is where the finger was last frame: this frame's move has not been applied yet.
    const Vector2 position = _transformPool->Get(twinEntityIndex).Position;
    ItemMergeIntent& intent = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemMergeIntentPool);
    intent.SourceEntity = source;
    intent.DestinationEntity = destinationEntityIndex;
    intent.Position = position;
}

void TouchSystem::Throw(int twinEntityIndex)
{
    OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemThrowIntentPool).TwinItemIndex = twinEntityIndex;
}

int TouchSystem::GetTouchedEntity(Vector2 screenPosition)
{
    const Engine::Camera* camera = _context.Instances.GameCamera();
    // The camera looks along z, so the ray's 2D direction is zero: the cast reports the collider that
    // contains the point under the finger.
    const Engine::Ray ray =
        camera->ScreenPointToRay(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(ray.origin.x, ray.origin.y),
                                                                Vector2(ray.direction.x, ray.direction.y));
    if (!hit)
    {
        return EcsWorldConstants::InvalidIndex;
    }

    // An item's collider sits two levels below the item's root object.
    const Engine::GameObject* parent = hit.collider->gameObject()->ParentObject();
    const Engine::GameObject* root = parent != nullptr ? parent->ParentObject() : nullptr;
    if (root == nullptr)
    {
        return EcsWorldConstants::InvalidIndex;
    }
    for (const int entity : *_viewableFilter)
    {
        if (_viewablePool->Get(entity).Object == root)
        {
            return entity;
        }
    }
    return EcsWorldConstants::InvalidIndex;
}

Vector2 TouchSystem::ScreenToWorld(Vector2 screenPosition) const
{
    const Engine::Vector3 world = _context.Instances.GameCamera()->ScreenToWorldPoint(
        Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    return Vector2(world.x, world.y);
}
}  // namespace Feature::Core

/*
 * Watches how high each item's scene object lies and acts on items that stay above the configured
 * limit line. Run makes two passes that share the ItemOverLimit component: the first adds or
 * removes it according to height, the second advances its timers and lets the item blink or marks
 * it for destruction. Init has to come first, because Run works through the pools and filters it
 * stores.
 */
#include "Feature.Core/Ecs/Systems/Logic/BackpackLimitSystem.h"

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Feature::Core
{
// The context is kept by reference, so it must outlive the system.
BackpackLimitSystem::BackpackLimitSystem(const GameplayContext& context) : _context(context) {}

void BackpackLimitSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _itemFilter = &_world->Filter<Item>().End();
    _itemOverLimitFilter = &_world->Filter<ItemOverLimit>().End();
    _viewablePool = &_world->GetPool<Viewable>();
    _itemOverLimitPool = &_world->GetPool<ItemOverLimit>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
    _itemRemoveEventPool = &_world->GetPool<ItemRemoveEvent>();
}

void BackpackLimitSystem::Run(Ecs::SystemGroup&)
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    const float line = config.LimitLinePosition();

    // Where each item is comes from its own scene object as physics left it (a dragged item's twin does not
    // count). Items whose object is not made yet are skipped.
    for (const int item : *_itemFilter)
    {
        if (!_viewablePool->Has(item))
        {
            continue;
        }
        const Engine::Transform* transform = _viewablePool->Get(item).Object.transform();
        // An item skipped here keeps its ItemOverLimit if it already has one, and the second pass
        // goes on timing it.
        if (transform == nullptr)
        {
            continue;
        }
        // Strictly above counts: with the line at 3, an item at exactly 3 is cleared and one at
        // 3.01 is timed.
        if (line < transform->position().y)
        {
            // Reached in every frame the item stays above, so the sum in Elapsed depends on Add
            // leaving an existing component as it is.
            _itemOverLimitPool->Add(item);
        }
        else if (_itemOverLimitPool->Has(item))
        {
            // The item may be in the hidden half of a blink. Once the component is gone the second
            // pass no longer touches its sprite, so it has to be shown here or it would stay
            // invisible.
            SetSpriteVisible(transform->gameObject(), true);
            _itemOverLimitPool->Del(item);
        }
    }

    const float dt = Engine::Time::deltaTime();
    for (const int item : *_itemOverLimitFilter)
    {
        ItemOverLimit& over = _itemOverLimitPool->Get(item);
        over.Elapsed += dt;
        over.FlashDelay -= dt;

        // Tested before the flash time, so removal wins when both times have been reached.
        if (over.Elapsed >= config.TimeToItemsRemove())
        {
            _destroyIntentPool->Add(item);
            OneFrameEntity::Add(*_world, *_destroyIntentPool, *_itemRemoveEventPool).ItemIndex = item;
        }
        else if (over.Elapsed >= config.TimeToItemsFlash())
        {
            // One blink is two periods: hidden while more than one period is left, shown for the last one.
            // The first flashing frame only starts the cycle.
            Engine::GameObject* object = _viewablePool->Has(item) ? _viewablePool->Get(item).Object : nullptr;
            // With a period of 0.1 and frames of 0.03, the delay goes from 0.2 to 0.17, 0.14 and
            // 0.11 (hidden), then 0.08, 0.05 and 0.02 (shown), then -0.01, which sets it back to
            // 0.2 and leaves the sprite as it was.
            if (over.FlashDelay <= 0.0f)
            {
                over.FlashDelay = 2.0f * FlashPeriod;
            }
            else if (over.FlashDelay <= FlashPeriod)
            {
                SetSpriteVisible(object, true);
            }
            else if (over.FlashDelay <= 2.0f * FlashPeriod)
            {
                SetSpriteVisible(object, false);
            }
        }
    }
}

void BackpackLimitSystem::SetSpriteVisible(Engine::GameObject* object, bool visible)
{
    // Run passes null for an item without a Viewable; its timers run on all the same.
    if (object == nullptr)
    {
        return;
    }
    if (auto* sprite = object->GetComponentInChildren<Engine::SpriteRenderer>(); sprite != nullptr)
    {
        // Switches the renderer alone, so the object's transform can still tell the next frame's
        // first pass where the item is.
        sprite->SetEnabled(visible);
    }
}
}  // namespace Feature::Core

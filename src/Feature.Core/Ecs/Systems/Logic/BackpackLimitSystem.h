#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;
struct DestroyIntent;
struct ItemOverLimit;
struct ItemRemoveEvent;
struct Viewable;

/// Keeps the pile below the backpack's limit line: an item whose scene object lies above the line is timed;
/// after the configured flash time it blinks, after the remove time it leaves the game. An item that sinks
/// back to the line or below is safe again and shown steadily.
class BackpackLimitSystem final : public Ecs::ISystem
{
public:
    /// Seconds an item stays hidden, and then shown, in one blink of a flashing item.
    static constexpr float FlashPeriod = 0.1f;

    explicit BackpackLimitSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    /// Shows or hides the first sprite of the object or its children, if it has one.
    static void SetSpriteVisible(Engine::GameObject* object, bool visible);

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemFilter = nullptr;
    Ecs::Filter* _itemOverLimitFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<ItemOverLimit>* _itemOverLimitPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    Ecs::Pool<ItemRemoveEvent>* _itemRemoveEventPool = nullptr;
};
}  // namespace Feature::Core

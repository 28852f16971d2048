#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
class World;
template <class T>
class Pool;
}  // namespace Ecs

namespace Feature::Core
{
struct DestroyIntent;
struct Item;
struct ItemSpawnEvent;
struct ItemSpawnIntent;

/// Turns each item request into a backpack item and announces it with an ItemSpawnEvent, so that weapons
/// and stat modifiers follow in the same frame. A new game empties the backpack instead.
class ItemSpawnSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemSpawnIntentFilter = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _itemFilter = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemSpawnIntent>* _itemSpawnIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
    Ecs::Pool<ItemSpawnEvent>* _itemSpawnEventPool = nullptr;
};
}  // namespace Feature::Core

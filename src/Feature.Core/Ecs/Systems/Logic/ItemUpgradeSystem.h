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
struct ItemUpgradeEvent;
struct ItemUpgradeIntent;

/// Raises an item to its new level and announces it, so that its weapon and modifiers follow this frame.
class ItemUpgradeSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemUpgradeIntentFilter = nullptr;
    Ecs::Pool<ItemUpgradeIntent>* _itemUpgradeIntentPool = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemUpgradeEvent>* _itemUpgradeEventPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

#pragma once

#include "Feature.Core/Ecs/Helpers/MaxItemLevel.h"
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
struct EffectPlayIntent;
struct Item;
struct ItemMergeIntent;
struct ItemRemoveEvent;
struct ItemUpgradeIntent;

/// Merges a dragged item into the item it was released on when both are of the same type and level and
/// that level is below the maximum: the destination rises one level in place, the dragged item leaves the
/// backpack and a merge effect plays where the finger was. Any other pair is left as it was.
class ItemMergeSystem final : public Ecs::ISystem
{
public:
    /// Highest item level; an item at this level (or above) takes no more merges.
    static constexpr int MaxLevel = MaxItemLevel;

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemMergeIntentFilter = nullptr;
    Ecs::Pool<ItemMergeIntent>* _itemMergeIntentPool = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemUpgradeIntent>* _itemUpgradeIntentPool = nullptr;
    Ecs::Pool<ItemRemoveEvent>* _itemRemoveEventPool = nullptr;
    Ecs::Pool<EffectPlayIntent>* _effectPlayIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

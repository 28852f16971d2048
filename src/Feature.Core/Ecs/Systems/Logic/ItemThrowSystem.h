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
struct ItemRemoveEvent;
struct ItemThrowIntent;
struct ItemTwin;

/// Announces that a thrown item has left the backpack, so that its weapon and modifiers go this frame. The
/// item itself stays until its falling view has left the screen.
class ItemThrowSystem final : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemThrowIntentFilter = nullptr;
    Ecs::Pool<ItemThrowIntent>* _itemThrowIntentPool = nullptr;
    Ecs::Pool<ItemTwin>* _itemTwinPool = nullptr;
    Ecs::Pool<ItemRemoveEvent>* _itemRemoveEventPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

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
class GameplayContext;
struct DestroyIntent;
struct EffectPlayIntent;
struct ItemDrop;
struct ItemDropRemoveIntent;
struct ItemSpawnIntent;
struct Transform;

/// Collects the drops lying on the battlefield into the backpack, one at a time: when a collection
/// request's delay has run out, one drop becomes a request for a level-1 item and leaves a puff of dust,
/// and the next waits the configured spawn delay. Once no drop is left the request is consumed.
class ItemDropRemoveSystem final : public Ecs::ISystem
{
public:
    explicit ItemDropRemoveSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemDropRemoveIntentFilter = nullptr;
    /// Drops not yet collected (a drop taken this frame is marked and no longer counts).
    Ecs::Filter* _itemDropFilter = nullptr;
    Ecs::Pool<ItemDropRemoveIntent>* _itemDropRemoveIntentPool = nullptr;
    Ecs::Pool<ItemDrop>* _itemDropPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<ItemSpawnIntent>* _itemSpawnIntentPool = nullptr;
    Ecs::Pool<EffectPlayIntent>* _effectPlayIntentPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

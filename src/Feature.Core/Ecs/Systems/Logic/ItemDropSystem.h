#pragma once

#include <vector>

#include "Feature.Core/Configs/DropConfig.h"
#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/EnemyType.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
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
struct ItemDrop;
struct ItemDropIntent;
struct Transform;

/// Lays items on the battlefield: each killed enemy may leave one, chosen by weighted chance from its kind's
/// drop table, and every game starts with the configured start items lying beside the hero. The drops wait
/// there until the battlefield is clear and they are collected into the backpack.
class ItemDropSystem final : public Ecs::ISystem
{
public:
    /// Start items lie this far to the right of the hero, world units (both ends included).
    static constexpr float StartItemMinOffset = 0.5f;
    static constexpr float StartItemMaxOffset = 2.5f;

    explicit ItemDropSystem(const GameplayContext& context);

    /// Fetches pools and filters and drops the first game's start items.
    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void DropStartItems();
    void CreateDrop(ItemType type, Vector2 position);
    /// One weighted roll of the kind's drop table; Nothing when the table is empty or the roll lands on
    /// a Nothing entry.
    ItemType GetItemType(EnemyType enemyType) const;
    /// Throws std::out_of_range for a kind that has no drop table.
    const std::vector<DropConfig>& GetDropConfig(EnemyType enemyType) const;

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _itemDropIntentFilter = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Filter* _itemDropFilter = nullptr;
    Ecs::Pool<ItemDropIntent>* _itemDropIntentPool = nullptr;
    Ecs::Pool<ItemDrop>* _itemDropPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

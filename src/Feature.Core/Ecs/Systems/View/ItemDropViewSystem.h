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
struct ItemDrop;
struct ViewTransform;
struct Viewable;

/// Shows each drop lying on the battlefield as a small, non-physical copy of its level-1 item. Its place
/// comes from the drop's Transform (applied later in the view group).
class ItemDropViewSystem final : public Ecs::ISystem
{
public:
    /// Sorting layer of the drops.
    static constexpr const char* DropsLayoutName = "ItemDrops";
    /// Local scale of a drop's object on x and y, half an item's size (z is 0: the view is flat).
    static constexpr float DropScale = 0.5f;

    explicit ItemDropViewSystem(const GameplayContext& gameplayContext);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    const GameplayContext& _gameplayContext;
    Ecs::Filter* _newDropFilter = nullptr;
    Ecs::Filter* _simulationViewParentFilter = nullptr;
    Ecs::Pool<ItemDrop>* _itemDropPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<ViewTransform>* _viewTransformPool = nullptr;
};
}  // namespace Feature::Core

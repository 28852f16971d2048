#pragma once

#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
struct ItemTwin;
struct Viewable;

/// While an item is dragged only its twin is seen; in the frame the drag ends (the twin is marked for
/// destruction) the twin is hidden and the item shown again where physics left it.
class ItemHideSystem final : public Ecs::ISystem
{
public:
    ItemHideSystem() = default;

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    void Show(int twinEntity, bool twinVisible);
    /// Switches the first sprite renderer of the object or its children.
    static void SetSpriteVisible(Engine::GameObject* object, bool visible);

    Ecs::Filter* _draggedFilter = nullptr;
    Ecs::Filter* _releasedFilter = nullptr;
    Ecs::Pool<ItemTwin>* _itemTwinPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
};
}  // namespace Feature::Core

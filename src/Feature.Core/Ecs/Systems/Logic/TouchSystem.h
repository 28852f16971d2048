#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"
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
struct BackpackShakeIntent;
struct DestroyIntent;
struct GameEndInfo;
struct GameResetIntent;
struct ItemMergeIntent;
struct ItemThrowIntent;
struct Item;
struct ItemTwin;
struct Movable;
struct Transform;
struct Viewable;

/// The player's one finger. While the game runs, pressing on an item starts dragging a twin of it that
/// follows the finger; releasing it outside the backpack throws the item out, releasing it over another item
/// asks for a merge; pressing anywhere else shakes the backpack. Once the game is over, a finger lifted more
/// than ResetDelay seconds after the end asks for a new game. Only the first touch is read.
class TouchSystem final : public Ecs::ISystem
{
public:
    /// Seconds after the end of a game before a lifted finger starts a new one (strictly more).
    static constexpr float ResetDelay = 1.0f;

    explicit TouchSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

private:
    bool IsGameEnded() const;
    /// True when the screen point (pixels) lies left of, right of or below the backpack's outline; the open
    /// top between its sides counts as inside, and so does the outline itself.
    bool IsOutsideBackpack(Vector2 screenPosition) const;
    void Merge(int twinEntityIndex, int destinationEntityIndex);
    void Throw(int twinEntityIndex);
    /// The entity whose scene object holds the collider under the screen point (pixels), or -1.
    int GetTouchedEntity(Vector2 screenPosition);
    Vector2 ScreenToWorld(Vector2 screenPosition) const;

    void Press(Vector2 screenPosition);
    void Release(Vector2 screenPosition);
    void RequestReset();

    const GameplayContext& _context;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _viewableFilter = nullptr;
    Ecs::Filter* _itemTwinFilter = nullptr;
    Ecs::Filter* _backpackFilter = nullptr;
    Ecs::Filter* _idleBackpackFilter = nullptr;
    Ecs::Filter* _heroFilter = nullptr;
    Ecs::Filter* _gameEndInfoFilter = nullptr;
    Ecs::Filter* _gameResetIntentFilter = nullptr;
    Ecs::Filter* _gameResetEventFilter = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemTwin>* _itemTwinPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Movable>* _movablePool = nullptr;
    Ecs::Pool<BackpackShakeIntent>* _backpackShakeIntentPool = nullptr;
    Ecs::Pool<ItemMergeIntent>* _itemMergeIntentPool = nullptr;
    Ecs::Pool<ItemThrowIntent>* _itemThrowIntentPool = nullptr;
    Ecs::Pool<GameResetIntent>* _gameResetIntentPool = nullptr;
    Ecs::Pool<GameEndInfo>* _gameEndInfoPool = nullptr;
    Ecs::Pool<DestroyIntent>* _destroyIntentPool = nullptr;
};
}  // namespace Feature::Core

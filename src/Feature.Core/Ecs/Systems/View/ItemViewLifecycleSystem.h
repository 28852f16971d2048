#pragma once

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Vector2.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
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
class Transform;
}  // namespace Engine

namespace Feature::Core
{
class BackpackSounds;
struct Item;
struct ItemOverLimit;
struct ItemTwin;
struct ItemUpgradeIntent;
struct ItemThrowIntent;
struct Transform;
struct Viewable;
struct ViewTransform;

/// Makes and replaces the scene objects of backpack items. Items are moved by the 2D physics engine, so
/// their objects are the only record of where they lie: a new item's object is dropped into the backpack
/// from the spawn zone with a random turn and spin; a dragged item gets a non-physical twin that follows the
/// finger; an upgrade swaps the object for the next level's in the same place; a throw swaps it for a copy
/// with its collider off, which falls through everything and off the screen. The backpack's sounds go with
/// these: an item landing, an item thrown, and the warning when an item starts flashing above the limit line.
class ItemViewLifecycleSystem final : public Ecs::ISystem
{
public:
    /// Sorting layer of the twins, drawn over the backpack's contents.
    static constexpr const char* TWINS_LAYOUT_NAME = "ItemTwins";

    explicit ItemViewLifecycleSystem(const GameplayContext& gameplayContext);

    void Init(Ecs::SystemGroup& systems) override;
    void Run(Ecs::SystemGroup& systems) override;

    /// The template of an item of that type and level (1 to 3). Throws std::out_of_range for Nothing, an
    /// unknown type or a level outside 1 to 3, and std::logic_error when that template was not loaded.
    static Engine::GameObject& GetTemplate(const GameplayContext::TemplatesData& templates, ItemType type,
                                           int level);
    /// The configured scale of an item type. Throws std::out_of_range for Nothing or an unknown type.
    static Vector2 GetScale(const GeneralConfig& config, ItemType type);
    /// Logs that an item object made from a template lacks a part the item views rely on; the view goes on
    /// without that step.
    static void ReportMissingPart(const Engine::GameObject& object, const char* part);

private:
    void SpawnItems(Engine::Transform* parent);
    void SpawnTwins(Engine::Transform* parent);
    void UpgradeItems(Engine::Transform* parent);
    void ThrowItems(Engine::Transform* parent);
    void WarnOverLimit();
    /// The backpack's sounds, nullptr while it has none.
    const BackpackSounds* Sounds() const;
    /// The configured scale of the type applied on top of the object's own.
    void ApplyTypeScale(Engine::GameObject& object, ItemType type) const;
    Engine::Transform* GetParent();
    Engine::GameObject* ObjectOf(int entity) const;

    const GameplayContext& _gameplayContext;
    Ecs::World* _world = nullptr;
    Ecs::Filter* _newItemFilter = nullptr;
    Ecs::Filter* _newTwinFilter = nullptr;
    Ecs::Filter* _itemUpgradeIntentFilter = nullptr;
    Ecs::Filter* _itemThrowIntentFilter = nullptr;
    Ecs::Filter* _simulationViewParentFilter = nullptr;
    Ecs::Filter* _backpackFilter = nullptr;
    Ecs::Filter* _itemOverLimitFilter = nullptr;
    Ecs::Pool<ItemOverLimit>* _itemOverLimitPool = nullptr;
    Ecs::Pool<Item>* _itemPool = nullptr;
    Ecs::Pool<ItemTwin>* _itemTwinPool = nullptr;
    Ecs::Pool<ItemUpgradeIntent>* _itemUpgradeIntentPool = nullptr;
    Ecs::Pool<ItemThrowIntent>* _itemThrowIntentPool = nullptr;
    Ecs::Pool<Transform>* _transformPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<ViewTransform>* _viewTransformPool = nullptr;
};
}  // namespace Feature::Core

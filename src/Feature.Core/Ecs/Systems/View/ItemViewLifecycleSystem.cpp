/*
 * Keeps the scene objects of items and their drag twins in step with the entities of the level
 * world. Each run first gives objects to entities that have none yet, then carries out upgrade and
 * throw intents by putting a new object into an item's Viewable and destroying the old one.
 * Viewable is the shared state: its absence marks an entity as new, and its Object is what the
 * later steps of the same run read. Place and turn pass directly from object to object. Sounds
 * come from a component on the backpack's object and are skipped while there is none.
 */
#include "Feature.Core/Ecs/Systems/View/ItemViewLifecycleSystem.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "Feature.Core/Views/BackpackSounds.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Random.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Feature::Core
{
ItemViewLifecycleSystem::ItemViewLifecycleSystem(const GameplayContext& gameplayContext)
    : _gameplayContext(gameplayContext)
{
}

void ItemViewLifecycleSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    // Excluding Viewable makes these two filters the list of entities still to be shown: adding
    // that component in the spawn steps is what keeps an entity from getting a second object in
    // the next frame.
    _newItemFilter = &_world->Filter<Item>().Exc<Viewable>().End();
    _newTwinFilter = &_world->Filter<ItemTwin>().Exc<Viewable>().End();
    _itemUpgradeIntentFilter = &_world->Filter<ItemUpgradeIntent>().End();
    _itemThrowIntentFilter = &_world->Filter<ItemThrowIntent>().End();
    _simulationViewParentFilter = &_world->Filter<SimulationViewParent>().Inc<ViewTransform>().End();
    // Viewable is required in this filter and the next so that Sounds() and WarnOverLimit() can
    // read it without a Has() check.
    _backpackFilter = &_world->Filter<Backpack>().Inc<Viewable>().End();
    _itemOverLimitFilter = &_world->Filter<ItemOverLimit>().Inc<Viewable>().End();
    _itemOverLimitPool = &_world->GetPool<ItemOverLimit>();
    _itemPool = &_world->GetPool<Item>();
    _itemTwinPool = &_world->GetPool<ItemTwin>();
    _itemUpgradeIntentPool = &_world->GetPool<ItemUpgradeIntent>();
    _itemThrowIntentPool = &_world->GetPool<ItemThrowIntent>();
    _transformPool = &_world->GetPool<Transform>();
    _viewablePool = &_world->GetPool<Viewable>();
    _viewTransformPool = &_world->GetPool<ViewTransform>();
}

void ItemViewLifecycleSystem::Run(Ecs::SystemGroup&)
{
    Engine::Transform* parent = GetParent();
    // Spawning comes first so that an intent aimed at an entity created since the last run already
    // finds its object; in the other order ObjectOf() would give nullptr and the intent would be
    // passed over in this run.
    SpawnItems(parent);
    SpawnTwins(parent);
    UpgradeItems(parent);
    ThrowItems(parent);
    WarnOverLimit();
}

Engine::GameObject& ItemViewLifecycleSystem::GetTemplate(const GameplayContext::TemplatesData& templates,
                                                         ItemType type, int level)
{
    // LevelTemplates is a pointer to a member function; calling it on the templates yields the
    // by-level list that AtLevel() picks from. A null entry means that the level is valid but its
    // template is absent, hence the separate error below.
    Engine::GameObject* prefab =
        ItemKinds::AtLevel((templates.*ItemKinds::Of(type).LevelTemplates)(), level, "item template");
    if (prefab == nullptr)
    {
        throw std::logic_error("the template of item type " + std::to_string(static_cast<int>(type)) +
                               " level " + std::to_string(level) + " is not loaded");
    }
    return *prefab;
}

Vector2 ItemViewLifecycleSystem::GetScale(const GeneralConfig& config, ItemType type)
{
    return (config.*ItemKinds::Of(type).Scale)();
}

void ItemViewLifecycleSystem::ReportMissingPart(const Engine::GameObject& object, const char* part)
{
    Engine::Debug::LogError(fmt::format(
        "[ItemViews] The item object '{}' lacks {}; that step of its view is skipped.", object.name(), part));
}

void ItemViewLifecycleSystem::SpawnItems(Engine::Transform* parent)
{
    const GeneralConfig& config = _gameplayContext.Configs.GeneralConfig();
    for (const int entity : *_newItemFilter)
    {
        const Item item = _itemPool->Get(entity);
        // Added before the object exists, so Object has to be filled in further down; the pool is
        // asked again there instead of a reference being held across the calls in between.
        _viewablePool->Add(entity);
        Engine::GameObject* object = Engine::Object::Instantiate(
            GetTemplate(_gameplayContext.Templates, item.Type, item.Level), parent);
        ApplyTypeScale(*object, item.Type);

        // The spawn zone is a horizontal segment above the backpack, in the view parent's space.
        const Vector2 zone = config.SpawnZonePosition();
        // The zone's position is its middle: with x = 1 and a width of 4, u lies between -2 and 2
        // and the item appears at an x between -1 and 3.
        const float halfWidth = 0.5f * config.SpawnZoneWidth();
        const float u = Engine::Random::Range(-halfWidth, halfWidth);
        object->transform()->SetLocalPosition(Engine::Vector3(zone.x + u, zone.y, 0.0f));
        object->transform()->Rotate(Engine::Random::Range(0.0f, 360.0f));
        if (auto* body = object->GetComponent<Engine::Rigidbody2D>(); body != nullptr)
        {
            // The range is symmetric, so items may turn either way; the impulse is a single kick,
            // not a torque kept up over several frames.
            const float spin = config.SpawnSpin();
            body->AddTorque(Engine::Random::Range(-spin, spin), Engine::ForceMode2D::Impulse);
        }
        else
        {
            ReportMissingPart(*object, "a Rigidbody2D on its root");
        }
        _viewablePool->Get(entity).Object = object;
        // Played as soon as the object is made, at its place in the spawn zone; it does not wait
        // for a contact with the pile.
        if (const BackpackSounds* sounds = Sounds(); sounds != nullptr)
        {
            sounds->PlayLanded(object->transform()->position());
        }
    }
}

void ItemViewLifecycleSystem::SpawnTwins(Engine::Transform* parent)
{
    for (const int entity : *_newTwinFilter)
    {
        const int itemEntity = _itemTwinPool->Get(entity).OriginalEntity;
        // The original's object is the source of the twin's place, scale and turn, so it must
        // still be alive. No Viewable is added when the check fails, so the twin stays in the
        // filter and is tried again while it exists.
        Engine::GameObject* original = ObjectOf(itemEntity);
        if (original == nullptr || !_itemPool->Has(itemEntity))
        {
            // The dragged item went away before its twin was shown; the twin goes with it.
            continue;
        }
        const Item item = _itemPool->Get(itemEntity);
        _viewablePool->Add(entity);
        Engine::GameObject* twin = Engine::Object::Instantiate(
            GetTemplate(_gameplayContext.Templates, item.Type, item.Level), parent);
        // The twin follows the finger; physics must not move it or let it push the pile.
        if (auto* body = twin->GetComponent<Engine::Rigidbody2D>(); body != nullptr)
        {
            body->SetSimulated(false);
        }
        else
        {
            ReportMissingPart(*twin, "a Rigidbody2D on its root");
        }
        const Engine::Transform* from = original->transform();
        // Local values carry over because both objects are made under the view parent. The copied
        // scale already includes the type's factor, so ApplyTypeScale() must not follow: with a
        // factor of 0.5 on a template of scale 1 the twin would end at 0.25 instead of 0.5.
        twin->transform()->SetLocalPosition(from->localPosition());
        twin->transform()->SetLocalScale(from->localScale());
        // From now on the twin's Transform places its object, so it starts turned as the item lies.
        if (_transformPool->Has(entity))
        {
            _transformPool->Get(entity).Rotation = from->localEulerAngles().z;
        }
        if (auto* sprite = twin->GetComponentInChildren<Engine::SpriteRenderer>(); sprite != nullptr)
        {
            sprite->SetSortingLayerName(TWINS_LAYOUT_NAME);
        }
        else
        {
            ReportMissingPart(*twin, "a SpriteRenderer");
        }
        _viewablePool->Get(entity).Object = twin;
    }
}

// Rebuilds the object for the level that Item holds at this moment, so the level must have been
// raised before this runs. Intents are read but not removed here: one still present in the next
// frame would rebuild the object again.
void ItemViewLifecycleSystem::UpgradeItems(Engine::Transform* parent)
{
    for (const int intent : *_itemUpgradeIntentFilter)
    {
        const int itemEntity = _itemUpgradeIntentPool->Get(intent).ItemIndex;
        Engine::GameObject* old = ObjectOf(itemEntity);
        // A live old object supplies the place and turn, and also proves that the item has a
        // Viewable, which the end of the loop reads unchecked.
        if (old == nullptr || !_itemPool->Has(itemEntity))
        {
            continue;
        }
        const Item item = _itemPool->Get(itemEntity);
        Engine::GameObject* object = Engine::Object::Instantiate(
            GetTemplate(_gameplayContext.Templates, item.Type, item.Level), parent);
        // The scale is worked out afresh from the new template's own, since the templates of two
        // levels need not share one; only place and turn are taken from the old object.
        ApplyTypeScale(*object, item.Type);
        object->transform()->SetLocalPosition(old->transform()->localPosition());
        object->transform()->SetLocalRotation(old->transform()->localRotation());
        Engine::Object::Destroy(old);
        _viewablePool->Get(itemEntity).Object = object;
    }
}

// Follows the intent to the twin and the twin to its original item. The copy starts where the
// twin's object is, which is where the drag left it, but goes into the original item's Viewable;
// the twin's own object is left untouched here.
void ItemViewLifecycleSystem::ThrowItems(Engine::Transform* parent)
{
    for (const int intent : *_itemThrowIntentFilter)
    {
        const int twinEntity = _itemThrowIntentPool->Get(intent).TwinItemIndex;
        if (!_itemTwinPool->Has(twinEntity))
        {
            continue;
        }
        const int itemEntity = _itemTwinPool->Get(twinEntity).OriginalEntity;
        Engine::GameObject* twin = ObjectOf(twinEntity);
        if (twin == nullptr || !_itemPool->Has(itemEntity) || !_viewablePool->Has(itemEntity))
        {
            continue;
        }
        const Item item = _itemPool->Get(itemEntity);
        Engine::GameObject* object = Engine::Object::Instantiate(
            GetTemplate(_gameplayContext.Templates, item.Type, item.Level), parent);
        const Engine::Transform* from = twin->transform();
        // The twin's scale came from the original with the type's factor in it, so it is copied as
        // it stands.
        object->transform()->SetLocalScale(from->localScale());
        object->transform()->SetLocalPosition(from->localPosition());
        object->transform()->SetLocalRotation(from->localRotation());
        // Without its collider the copy keeps falling through the backpack and the pile, off the screen.
        if (auto* collider = object->GetComponentInChildren<Engine::Collider2D>(); collider != nullptr)
        {
            collider->SetEnabled(false);
        }
        else
        {
            ReportMissingPart(*object, "a collider");
        }
        // Taken by reference so that the assignment below changes the component in the pool. The
        // old object has to be destroyed before its pointer is overwritten.
        Viewable& viewable = _viewablePool->Get(itemEntity);
        Engine::Object::Destroy(viewable.Object);
        viewable.Object = object;
        if (const BackpackSounds* sounds = Sounds(); sounds != nullptr)
        {
            sounds->PlayThrown(object->transform()->position());
        }
    }
}

void ItemViewLifecycleSystem::WarnOverLimit()
{
    // The warning sounds once per item, in the frame its flashing begins.
    const float flashAfter = _gameplayContext.Configs.GeneralConfig().TimeToItemsFlash();
    const float dt = Engine::Time::deltaTime();
    for (const int item : *_itemOverLimitFilter)
    {
        const float elapsed = _itemOverLimitPool->Get(item).Elapsed;
        Engine::GameObject* object = _viewablePool->Get(item).Object;
        // Passes only when the threshold was crossed within this frame. With a threshold of 2 s
        // and frames of 0.02 s, an elapsed 2.01 passes because 1.99 is below 2, while 2.03 in the
        // next frame does not because 2.01 is past it. This relies on Elapsed growing by the
        // frame's deltaTime.
        if (elapsed < flashAfter || elapsed - dt >= flashAfter || object == nullptr)
        {
            continue;
        }
        if (const BackpackSounds* sounds = Sounds(); sounds != nullptr)
        {
            sounds->PlayLimitWarning(object->transform()->position());
        }
    }
}

const BackpackSounds* ItemViewLifecycleSystem::Sounds() const
{
    // Looked up on each call instead of being cached, so a backpack that appears later or changes
    // its object is picked up. Callers must expect nullptr.
    const int backpack = _backpackFilter->First();
    if (backpack == EcsWorldConstants::InvalidIndex)
    {
        return nullptr;
    }
    const Engine::GameObject* object = _viewablePool->Get(backpack).Object;
    return object != nullptr ? object->GetComponent<BackpackSounds>() : nullptr;
}

void ItemViewLifecycleSystem::ApplyTypeScale(Engine::GameObject& object, ItemType type) const
{
    const Vector2 scale = GetScale(_gameplayContext.Configs.GeneralConfig(), type);
    const Engine::Vector3 own = object.transform()->localScale();
    // Multiplies the object's present scale, so it may run only once per object: a factor of 0.5
    // on a template of scale 2 gives 1, and a second call would give 0.5. The z scale becomes 1
    // whatever the template has.
    object.transform()->SetLocalScale(Engine::Vector3(scale.x * own.x, scale.y * own.y, 1.0f));
}

Engine::Transform* ItemViewLifecycleSystem::GetParent()
{
    // Only the first matching entity counts. With none the result is nullptr, and the new objects
    // are instantiated without a parent.
    const int entity = _simulationViewParentFilter->First();
    return entity == EcsWorldConstants::InvalidIndex ? nullptr : _viewTransformPool->Get(entity).Value;
}

Engine::GameObject* ItemViewLifecycleSystem::ObjectOf(int entity) const
{
    // An entity without a Viewable, an empty Object and an object already destroyed all give
    // nullptr, so callers need a single check before they read a transform.
    if (!_viewablePool->Has(entity))
    {
        return nullptr;
    }
    Engine::GameObject* object = _viewablePool->Get(entity).Object;
    return object != nullptr && !object->IsDestroyed() ? object : nullptr;
}
}  // namespace Feature::Core

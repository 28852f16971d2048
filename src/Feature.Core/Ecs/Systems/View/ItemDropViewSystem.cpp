/*
 * Builds the scene object for drops that have none yet. Drops without a Viewable are picked up by
 * the filter, and Run adds that component, so a drop is handled once and later runs skip it. The
 * object is an instance of the item's own template, changed in three ways: physics off, smaller
 * scale, and the drops' sorting layer. Its position is not set here.
 */
#include "Feature.Core/Ecs/Systems/View/ItemDropViewSystem.h"

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Systems/View/ItemViewLifecycleSystem.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Feature::Core
{
ItemDropViewSystem::ItemDropViewSystem(const GameplayContext& gameplayContext)
    : _gameplayContext(gameplayContext)
{
}

void ItemDropViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World* world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _newDropFilter = &world->Filter<ItemDrop>().Exc<Viewable>().End();
    _simulationViewParentFilter = &world->Filter<SimulationViewParent>().Inc<ViewTransform>().End();
    _itemDropPool = &world->GetPool<ItemDrop>();
    _viewablePool = &world->GetPool<Viewable>();
    _viewTransformPool = &world->GetPool<ViewTransform>();
}

void ItemDropViewSystem::Run(Ecs::SystemGroup&)
{
    // In most frames nothing new has dropped, and the parent lookup is skipped.
    if (_newDropFilter->GetEntitiesCount() == 0)
    {
        return;
    }
    const int parentEntity = _simulationViewParentFilter->First();
    // With no view parent the object is instantiated with a null parent.
    Engine::Transform* parent = parentEntity == EcsWorldConstants::InvalidIndex
                                    ? nullptr
                                    : _viewTransformPool->Get(parentEntity).Value;

    for (const int entity : *_newDropFilter)
    {
        const ItemDrop drop = _itemDropPool->Get(entity);
        // This takes the drop out of the new-drop filter. Its Object is filled in only at the end
        // of the loop body, once the instance is fully set up.
        _viewablePool->Add(entity);
        // The level is fixed at 1, as a drop's look depends only on its type.
        Engine::GameObject* object = Engine::Object::Instantiate(
            ItemViewLifecycleSystem::GetTemplate(_gameplayContext.Templates, drop.Type, 1), parent);
        // A drop only lies on the battlefield: nothing may push it or fall onto it.
        if (auto* body = object->GetComponent<Engine::Rigidbody2D>(); body != nullptr)
        {
            body->SetSimulated(false);
        }
        else
        {
            ItemViewLifecycleSystem::ReportMissingPart(*object, "a Rigidbody2D on its root");
        }
        object->transform()->SetLocalScale(Engine::Vector3(DropScale, DropScale, 0.0f));
        if (auto* sprite = object->GetComponentInChildren<Engine::SpriteRenderer>(); sprite != nullptr)
        {
            // Only the renderer that the search returns is moved to the layer; other renderers in
            // the template keep theirs.
            sprite->SetSortingLayerName(DropsLayoutName);
        }
        else
        {
            ItemViewLifecycleSystem::ReportMissingPart(*object, "a SpriteRenderer");
        }
        _viewablePool->Get(entity).Object = object;
    }
}
}  // namespace Feature::Core

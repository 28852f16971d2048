/*
 * Decides which of two objects is visible, the dragged twin or the item it stands for. Two filters
 * split the twins by whether they carry a DestroyIntent, and Show gives the twin and its item
 * opposite visibility. It is applied anew in every run, with no memory of earlier ones, so it must
 * run while the marked twin still exists.
 */
#include "Feature.Core/Ecs/Systems/View/ItemHideSystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Feature::Core
{
void ItemHideSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World* world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _draggedFilter = &world->Filter<ItemTwin>().Inc<Viewable>().Exc<DestroyIntent>().End();
    _releasedFilter = &world->Filter<ItemTwin>().Inc<Viewable>().Inc<DestroyIntent>().End();
    _itemTwinPool = &world->GetPool<ItemTwin>();
    _viewablePool = &world->GetPool<Viewable>();
}

void ItemHideSystem::Run(Ecs::SystemGroup&)
{
    for (const int twin : *_draggedFilter)
    {
        Show(twin, true);
    }
    // Released twins come last, so if an item had both a released and a live twin, it would end up
    // shown.
    for (const int twin : *_releasedFilter)
    {
        Show(twin, false);
    }
}

void ItemHideSystem::Show(int twinEntity, bool twinVisible)
{
    SetSpriteVisible(_viewablePool->Get(twinEntity).Object, twinVisible);
    const int item = _itemTwinPool->Get(twinEntity).OriginalEntity;
    // The item may have no view, and then only the twin is switched.
    if (_viewablePool->Has(item))
    {
        SetSpriteVisible(_viewablePool->Get(item).Object, !twinVisible);
    }
}

void ItemHideSystem::SetSpriteVisible(Engine::GameObject* object, bool visible)
{
    if (object == nullptr || object->IsDestroyed())
    {
        return;
    }
    if (auto* sprite = object->GetComponentInChildren<Engine::SpriteRenderer>(); sprite != nullptr)
    {
        sprite->SetEnabled(visible);
    }
}
}  // namespace Feature::Core

/*
 * Finds entities that carry both DestroyIntent and Viewable, destroys their scene object and
 * removes the component.
 */
#include "Feature.Core/Ecs/Systems/View/ViewDestroySystem.h"

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
void ViewDestroySystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _viewablePool = &world.GetPool<Viewable>();
    _destroyedViewFilter = &world.Filter<DestroyIntent>().Inc<Viewable>().End();
}

void ViewDestroySystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_destroyedViewFilter)
    {
        Engine::Object::Destroy(_viewablePool->Get(entity).Object);
        // Comes after Destroy because the component holds the object. A hero or enemy must be gone
        // before UnitViewLifecycleSystem next runs, or it would get a new view.
        _viewablePool->Del(entity);
    }
}
}  // namespace Feature::Core

#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"

#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
void TransformApplySystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _transformPool = &world.GetPool<Transform>();
    _viewablePool = &world.GetPool<Viewable>();
    _transformFilter = &world.Filter<Transform>().Inc<Viewable>().End();
}

void TransformApplySystem::Run(Ecs::SystemGroup&)
{
    for (const int entity : *_transformFilter)
    {
        Engine::GameObject* object = _viewablePool->Get(entity).Object;
        if (object == nullptr)
        {
            continue;
        }
        const Transform& simulated = _transformPool->Get(entity);
        Engine::Transform& transform = *object->transform();
        transform.SetPosition({simulated.Position.x, simulated.Position.y, 0.0f});
        transform.SetRotation(simulated.Rotation);
    }
}
}  // namespace Feature::Core

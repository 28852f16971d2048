#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"

#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"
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
    // Writing the values a transform holds is no change (still-transforms), so a write can be left out
    // when neither what it would write nor anything it is computed against moved since the last one: the
    // world position and rotation come out as the same local values from the same parents.
    const bool keep = Engine::FastPaths::On(Engine::FastPaths::Path::ViewWrites) &&
                      Engine::FastPaths::On(Engine::FastPaths::Path::StillTransforms);
    for (const int entity : *_transformFilter)
    {
        const Engine::ObjectHandle<Engine::GameObject>& view = _viewablePool->Get(entity).Object;
        Engine::Transform* found = view.transform();
        if (found == nullptr)
        {
            continue;
        }
        const Transform& simulated = _transformPool->Get(entity);
        Engine::Transform& transform = *found;
        Written now{view.identity(), 0, Engine::FloatBits(simulated.Position.x),
                    Engine::FloatBits(simulated.Position.y), Engine::FloatBits(simulated.Rotation)};
        Written* last = nullptr;
        if (keep)
        {
            const auto index = static_cast<std::size_t>(entity);
            if (index >= _written.size())
            {
                _written.resize(index + 1);
            }
            last = &_written[index];
            now.worldVersion = transform.worldVersion();
            if (last->view == now.view && last->worldVersion == now.worldVersion && last->x == now.x &&
                last->y == now.y && last->rotation == now.rotation)
            {
                continue;
            }
        }
        transform.SetPosition({simulated.Position.x, simulated.Position.y, 0.0f});
        transform.SetRotation(simulated.Rotation);
        if (last != nullptr)
        {
            now.worldVersion = transform.worldVersion();
            *last = now;
        }
    }
}
}  // namespace Feature::Core

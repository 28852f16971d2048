#include "Feature.Core/Ecs/Systems/View/ViewOutOfScreenSystem.h"

#include <stdexcept>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Feature::Core
{
ViewOutOfScreenSystem::ViewOutOfScreenSystem(const GameplayContext& gameplayContext)
    : _gameplayContext(gameplayContext)
{
}

void ViewOutOfScreenSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _viewablePool = &world.GetPool<Viewable>();
    _destroyIntentPool = &world.GetPool<DestroyIntent>();
    // Entities already marked are left out: they go this frame anyway. A twin is left out too: it follows
    // the finger, lives until the release frame and must be there then to show its item again; marking it
    // here (after ItemHideSystem) would end the drag with the item still hidden.
    _viewableFilter = &world.Filter<Viewable>().Exc<DestroyIntent>().Exc<ItemTwin>().End();
}

void ViewOutOfScreenSystem::Run(Ecs::SystemGroup&)
{
    const Engine::Camera* camera = _gameplayContext.Instances.GameCamera();
    if (camera == nullptr)
    {
        throw std::logic_error("ViewOutOfScreenSystem: the game camera is not set");
    }
    const Engine::Rect r = camera->pixelRect();
    const float left = r.x - r.width / 2.0f;
    const float right = r.x + r.width + r.width / 2.0f;
    const float bottom = r.y - r.height / 2.0f;
    const float top = r.y + r.height + r.height / 2.0f;
    const Engine::Camera::ScreenMapping toScreen = camera->screenMapping();

    for (const int entity : *_viewableFilter)
    {
        const Engine::Transform* transform = _viewablePool->Get(entity).Object.transform();
        if (transform == nullptr)
        {
            continue;
        }
        const Engine::Vector3 p = toScreen.ToScreen(transform->position());
        const bool onScreen = p.x > left && p.x < right && p.y > bottom && p.y < top;
        if (!onScreen)
        {
            _destroyIntentPool->Add(entity);
        }
    }
}
}  // namespace Feature::Core

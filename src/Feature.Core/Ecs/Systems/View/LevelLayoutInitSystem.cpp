/*
 * Builds the fixed part of a level in Init(): a scaled parent object, then the background and the
 * backpack below it, each registered as an entity of the level world. The parent's transform is
 * stored in the ViewTransform of the SimulationViewParent entity, where other view systems look it
 * up to attach their objects. Destroy() takes the parent down again. A missing camera or template
 * stops Init() with std::logic_error.
 */
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"

#include <stdexcept>
#include <string>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Background.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"

namespace Feature::Core
{
namespace
{
Engine::GameObject& RequireTemplate(Engine::GameObject* original, const char* name)
{
    // Checked here so that the caller can pass the result straight to Instantiate() as a
    // reference.
    if (original == nullptr)
    {
        throw std::logic_error(std::string("LevelLayoutInitSystem: the ") + name + " template is not loaded");
    }
    return *original;
}
}  // namespace

LevelLayoutInitSystem::LevelLayoutInitSystem(const GameplayContext& context) : _context(context) {}

void LevelLayoutInitSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    const GameplayContext::TemplatesData& templates = _context.Templates;
    const GeneralConfig& config = _context.Configs.GeneralConfig();

    Engine::GameObject* levelParent = Engine::GameObject::Create("LevelParent");
    // Kept before the steps below that can throw, so that Destroy() can still reach the parent if
    // one of them does.
    _levelParent = levelParent;
    Engine::Transform* parent = levelParent->transform();

    const int viewParent = world.NewEntity();
    world.GetPool<SimulationViewParent>().Add(viewParent);
    world.GetPool<ViewTransform>().Add(viewParent).Value = parent;

    const Engine::Camera* camera = _context.Instances.GameCamera();
    if (camera == nullptr)
    {
        throw std::logic_error("LevelLayoutInitSystem: the game camera is not set");
    }
    // A camera at z = -10 puts the parent at z = -5, with the same x and y.
    parent->SetPosition(camera->transform()->position() + Engine::Vector3(0.0f, 0.0f, CameraDistance));
    parent->SetLocalScale({LevelScale, LevelScale, 0.0f});

    const int background = world.NewEntity();
    world.GetPool<Background>().Add(background);
    world.GetPool<Viewable>().Add(background).Object =
        Engine::Object::Instantiate(RequireTemplate(templates.Background(), "Background"), parent);

    Engine::GameObject* backpackObject =
        Engine::Object::Instantiate(RequireTemplate(templates.Backpack(), "Backpack"), parent);
    const int backpack = world.NewEntity();
    world.GetPool<Backpack>().Add(backpack);
    world.GetPool<Viewable>().Add(backpack).Object = backpackObject;
    const Vector2 position = config.BackpackPosition();
    const Vector2 scale = config.BackpackScale();
    // The position is set in world space, while the scale is local and combines with the parent's:
    // a configured scale of 1 is shown as 0.6.
    backpackObject->transform()->SetPosition({position.x, position.y, 0.0f});
    backpackObject->transform()->SetLocalScale({scale.x, scale.y, 1.0f});
}

void LevelLayoutInitSystem::Destroy(Ecs::SystemGroup&)
{
    if (Engine::GameObject* levelParent = _levelParent.Get())
    {
        Engine::Object::Destroy(levelParent);
    }
    _levelParent.Reset();
}
}  // namespace Feature::Core

/*
 * Gives a scene object to each hero and enemy that has no Viewable yet. Run picks the parent, then
 * the template and scale for the unit's kind, and CreateView instantiates the template and adds
 * the Viewable. That component takes the entity out of the filters, so a unit gets one view and
 * later frames pass it by. Templates and configuration come from the gameplay context, which must
 * be filled before Run meets a unit.
 */
#include "Feature.Core/Ecs/Helpers/EnemyConfigs.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Feature.Core/Configs/EnemyConfig.h"
#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Configs/HeroConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Animation/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
// Only the reference is kept and the context is read in Run, so it may be filled after
// construction but must outlive the system.
UnitViewLifecycleSystem::UnitViewLifecycleSystem(const GameplayContext& context) : _context(context) {}

void UnitViewLifecycleSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _enemyPool = &world.GetPool<Enemy>();
    _viewablePool = &world.GetPool<Viewable>();
    _viewTransformPool = &world.GetPool<ViewTransform>();
    _viewParentFilter = &world.Filter<SimulationViewParent>().Inc<ViewTransform>().End();
    // Excluding Viewable is what marks a unit as new. A unit whose Viewable is taken away while it
    // stays alive would match again and get a second object.
    _heroFilter = &world.Filter<Hero>().Exc<Viewable>().End();
    _enemyFilter = &world.Filter<Enemy>().Exc<Viewable>().End();
}

void UnitViewLifecycleSystem::Run(Ecs::SystemGroup&)
{
    // Without a view parent the units are made at the scene root.
    const int viewParent = _viewParentFilter->First();
    // Looked up on every Run, so a parent that appears later is used for the units made from then
    // on. If several entities match, only the first counts.
    Engine::Transform* parent =
        viewParent != EcsWorldConstants::InvalidIndex ? _viewTransformPool->Get(viewParent).Value : nullptr;

    for (const int hero : *_heroFilter)
    {
        CreateView(hero, _context.Templates.Hero(), _context.Configs.GeneralConfig().Hero().Scale(), parent);
    }
    for (const int enemy : *_enemyFilter)
    {
        const EnemyType type = _enemyPool->Get(enemy).Type;
        CreateView(enemy, GetEnemyTemplate(type), GetEnemyConfig(type).Scale(), parent);
    }
}

void UnitViewLifecycleSystem::CreateView(int entity, Engine::GameObject* original, Vector2 scale,
                                         Engine::Transform* parent)
{
    // Checked before the template is dereferenced below. The throw leaves the entity without a
    // Viewable.
    if (original == nullptr)
    {
        throw std::logic_error("UnitViewLifecycleSystem: a unit template is not loaded");
    }
    Engine::GameObject* object = Engine::Object::Instantiate(*original, parent);
    if (object->GetComponentInChildren<Engine::Animator>() == nullptr)
    {
        // The unit still fights; it only shows no walking, attacks or damage. A broken template.
        Engine::Debug::LogError(
            fmt::format("[UnitViewLifecycleSystem] '{}' has no Animator; the unit shows no animations",
                        original->name()));
    }
    Engine::Transform& transform = *object->transform();
    const Engine::Vector3 own = transform.localScale();
    // The template's own scale is kept as a factor: a configured scale of (2, 2) on a template of
    // (0.5, 0.5) gives (1, 1).
    transform.SetLocalScale({scale.x * own.x, scale.y * own.y, 1.0f});
    _viewablePool->Add(entity).Object = object;
}

Engine::GameObject* UnitViewLifecycleSystem::GetEnemyTemplate(EnemyType type) const
{
    const GameplayContext::TemplatesData& templates = _context.Templates;
    switch (type)
    {
        case EnemyType::Boss:
            return templates.EnemyBoss();
        case EnemyType::Normal:
            return templates.EnemyNormal();
        case EnemyType::Range:
            return templates.EnemyRange();
        case EnemyType::Elite:
            return templates.EnemyElite();
        default:
            throw std::out_of_range("UnitViewLifecycleSystem: no template for enemy type " +
                                    std::to_string(static_cast<int>(type)));
    }
}

const EnemyConfig& UnitViewLifecycleSystem::GetEnemyConfig(EnemyType type) const
{
    return EnemyConfigs::Of(_context.Configs.GeneralConfig(), type);
}
}  // namespace Feature::Core

/*
 * Gives each new projectile entity a scene object, once. Run() takes the projectiles without a
 * Viewable, follows each to its weapon, and uses the weapon's type and level to choose both
 * template and scale. It then sets up the layer, body and size, and adds the Viewable that takes
 * the projectile off the list. Enemy ranged weapons have one template and one scale, whereas
 * backpack weapons go through the by-level tables of ItemKinds. Types outside these two groups end
 * in std::out_of_range.
 */
#include "Feature.Core/Ecs/Systems/View/ProjectileViewSystem.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldConstants.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Rigidbody2D.h"

namespace Feature::Core
{
namespace
{
/// Index level - 1 of a by-level list; std::out_of_range for a level it does not hold.
void SetLayerOfTree(Engine::GameObject& object, int layer)
{
    // The layer is set object by object down the whole tree, because colliders and the body may
    // sit on children of the template's root.
    object.SetLayer(layer);
    for (int i = 0, n = object.ChildCount(); i < n; ++i)
    {
        SetLayerOfTree(*object.ChildObject(i), layer);
    }
}

[[noreturn]] void ThrowNoProjectile(WeaponType type)
{
    throw std::out_of_range("ProjectileViewSystem: weapon type " + std::to_string(static_cast<int>(type)) +
                            " has no projectile");
}
}  // namespace

void ProjectileViewSystem::FindProjectileContactsByQuery()
{
    // Two pairs are registered: projectiles against the default layer, and projectiles against
    // each other. The setting belongs to the physics world and not to an instance of this system,
    // so a change of ProjectileLayer reaches it only through this call.
    constexpr int DefaultLayer = 0;
    Engine::Physics2D::SetQueryOnlyTriggerLayers(ProjectileLayer, DefaultLayer);
    Engine::Physics2D::SetQueryOnlyTriggerLayers(ProjectileLayer, ProjectileLayer);
}

ProjectileViewSystem::ProjectileViewSystem(const GameplayContext& context) : _context(context) {}

void ProjectileViewSystem::Init(Ecs::SystemGroup& systems)
{
    Ecs::World& world = *systems.GetWorld(EcsWorldNames::LevelWorld);
    _projectilePool = &world.GetPool<Projectile>();
    _weaponPool = &world.GetPool<Weapon>();
    _viewablePool = &world.GetPool<Viewable>();
    _viewTransformPool = &world.GetPool<ViewTransform>();
    _viewParentFilter = &world.Filter<SimulationViewParent>().Inc<ViewTransform>().End();
    // Excluding Viewable leaves just the projectiles that have not been given an object yet.
    _projectileFilter = &world.Filter<Projectile>().Exc<Viewable>().End();
}

void ProjectileViewSystem::Run(Ecs::SystemGroup&)
{
    // Without a view parent the projectiles are still made, only with no parent and so without the
    // level's scale.
    const int viewParent = _viewParentFilter->First();
    Engine::Transform* parent =
        viewParent != EcsWorldConstants::InvalidIndex ? _viewTransformPool->Get(viewParent).Value : nullptr;

    for (const int projectile : *_projectileFilter)
    {
        const Projectile& flying = _projectilePool->Get(projectile);
        const Weapon& weapon = _weaponPool->Get(flying.WeaponIndex, flying.WeaponGeneration);
        // Template and scale are both resolved before anything is instantiated, so a wrong type, a
        // wrong level or an absent template throws without leaving a half-made object in the
        // scene.
        Engine::GameObject* original = GetTemplate(weapon.Type, weapon.Level);
        const float scale = GetScale(weapon.Type, weapon.Level);
        if (original == nullptr)
        {
            throw std::logic_error("ProjectileViewSystem: a projectile template is not loaded");
        }

        Engine::GameObject* object = Engine::Object::Instantiate(*original, parent);
        // Before the next physics step, so its colliders never touch anything on the layer of the template.
        SetLayerOfTree(*object, ProjectileLayer);
        // Searched in the children too, as the body need not be on the root.
        if (auto* body = object->GetComponentInChildren<Engine::Rigidbody2D>())
        {
            body->SetGravityScale(0.0f);
            body->SetFreezeRotation(true);
            // The simulation moves projectiles once a frame; a frame of several physics steps must not
            // let one jump over a unit it flies through.
            body->SetContinuous(true);
        }
        else
        {
            // Without a body the projectile never touches anything: a broken template, not a rule.
            Engine::Debug::LogError(fmt::format(
                "[ProjectileViewSystem] '{}' has no Rigidbody2D; the projectile cannot hit anything",
                original->name()));
        }
        Engine::Transform& transform = *object->transform();
        const Engine::Vector3 own = transform.localScale();
        // The weapon's factor multiplies the template's own x and y: a factor of 0.5 on a scale of
        // 2 gives 1. The z scale is set to 1 in any case.
        transform.SetLocalScale({scale * own.x, scale * own.y, 1.0f});
        _viewablePool->Add(projectile).Object = object;
        // The template's launch sound; it starts once the object is placed where it was launched.
        if (auto* launch = object->GetComponent<Engine::AudioSource>())
        {
            launch->Play();
        }
    }
}

Engine::GameObject* ProjectileViewSystem::GetTemplate(WeaponType type, int level) const
{
    const GameplayContext::TemplatesData& templates = _context.Templates;
    // Enemy ranged weapons are handled first because they are not backpack weapons and would be
    // refused by the check below. Their level plays no part in the choice.
    if (type == WeaponType::EnemyRange)
    {
        return templates.EnemyProjectile();
    }
    if (!ItemKinds::IsBackpackWeapon(type))
    {
        ThrowNoProjectile(type);
    }
    const WeaponKind& kind = ItemKinds::OfWeapon(type);
    // ProjectileTemplates is a pointer to a member function that returns the by-level list for
    // this weapon kind; the kind's name and the last argument tell AtLevel() what is being looked
    // up.
    return ItemKinds::AtLevel((templates.*kind.ProjectileTemplates)(), level, kind.Name,
                              "projectile template");
}

float ProjectileViewSystem::GetScale(WeaponType type, int level) const
{
    // Mirrors the branches of GetTemplate(): a weapon type added to one needs the same case in the
    // other, or Run() throws for it.
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    if (type == WeaponType::EnemyRange)
    {
        return config.EnemyRange().Weapon().ProjectileScale();
    }
    if (!ItemKinds::IsBackpackWeapon(type))
    {
        ThrowNoProjectile(type);
    }
    const WeaponKind& kind = ItemKinds::OfWeapon(type);
    return ItemKinds::AtLevel((config.*kind.Levels)(), level, kind.Name, "configuration").ProjectileScale();
}
}  // namespace Feature::Core

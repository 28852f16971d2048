#pragma once

#include "Feature.Core/Ecs/Enums/WeaponType.h"
#include "ecs/ISystem.h"

namespace Ecs
{
class Filter;
template <class T>
class Pool;
}  // namespace Ecs

namespace Engine
{
class GameObject;
}  // namespace Engine

namespace Feature::Core
{
class GameplayContext;
struct Projectile;
struct ViewTransform;
struct Viewable;
struct Weapon;

/// Makes the scene object of every new projectile under the view parent, from the template of its weapon's
/// type and level, scaled by that weapon's projectile scale. Its body is only there to report contacts (the
/// simulation moves the projectile): no gravity, no turning. The whole object is put on ProjectileLayer, so
/// that the game can keep projectiles from touching one another.
class ProjectileViewSystem final : public Ecs::ISystem
{
public:
    /// Physics layer of every projectile's objects (0 is the default layer of units, items and the backpack).
    static constexpr int ProjectileLayer = 8;

    /// Has the live physics world find the trigger contacts of projectiles (with units, items and one
    /// another) itself rather than through Box2D's contact manager: a volley through a crowd overlaps too
    /// many triggers at once for a contact each. The game's calls are the same either way.
    static void FindProjectileContactsByQuery();

    explicit ProjectileViewSystem(const GameplayContext& context);

    void Init(Ecs::SystemGroup& systems) override;
    /// std::out_of_range for a weapon without projectiles (EnemyMelee) or a level without a template or
    /// configuration.
    void Run(Ecs::SystemGroup& systems) override;

private:
    Engine::GameObject* GetTemplate(WeaponType type, int level) const;
    float GetScale(WeaponType type, int level) const;

    const GameplayContext& _context;
    Ecs::Pool<Projectile>* _projectilePool = nullptr;
    Ecs::Pool<Weapon>* _weaponPool = nullptr;
    Ecs::Pool<Viewable>* _viewablePool = nullptr;
    Ecs::Pool<ViewTransform>* _viewTransformPool = nullptr;
    Ecs::Filter* _viewParentFilter = nullptr;
    Ecs::Filter* _projectileFilter = nullptr;
};
}  // namespace Feature::Core

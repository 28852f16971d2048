/*
 * Turns each AttackIntent into its effect, chosen by the type of the attacking weapon. Weapons
 * that shoot or throw yield a ProjectileLaunchIntent, and an enemy's melee weapon yields a
 * HitIntent with the damage already worked out. Both results sit on one-frame entities, so the
 * systems that use them must run before the destroy group. Init fills the pointers that Run relies
 * on.
 */
#include "Feature.Core/Ecs/Systems/Logic/AttackSystem.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Ecs/Helpers/OneFrameEntity.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
void AttackSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _attackIntentFilter = &_world->Filter<AttackIntent>().End();
    _attackIntentPool = &_world->GetPool<AttackIntent>();
    _weaponPool = &_world->GetPool<Weapon>();
    _projectileLaunchIntentPool = &_world->GetPool<ProjectileLaunchIntent>();
    _hitIntentPool = &_world->GetPool<HitIntent>();
    _destroyIntentPool = &_world->GetPool<DestroyIntent>();
}

void AttackSystem::Run(Ecs::SystemGroup&)
{
    for (const int intent : *_attackIntentFilter)
    {
        // Taken as a copy, so its fields stay the same while new intents are added below.
        const AttackIntent attack = _attackIntentPool->Get(intent);
        // An attack whose weapon no longer exists is dropped without a hit or a launch.
        if (!_weaponPool->Has(attack.WeaponIndex))
        {
            continue;
        }
        const Weapon& weapon = _weaponPool->Get(attack.WeaponIndex);
        switch (weapon.Type)
        {
            case WeaponType::Sword:
            case WeaponType::Axe:
            case WeaponType::Bomb:
            case WeaponType::Crossbow:
            case WeaponType::EnemyRange:
            {
                ProjectileLaunchIntent& projectile =
                    OneFrameEntity::Add(*_world, *_destroyIntentPool, *_projectileLaunchIntentPool);
                // Only the indices are passed on; unlike the melee branch, this one works out no
                // damage.
                projectile.WeaponIndex = attack.WeaponIndex;
                projectile.TargetIndex = attack.TargetIndex;
                break;
            }
            case WeaponType::EnemyMelee:
            {
                // Only modifiers recorded for this very unit count here; those for every enemy were
                // applied to the weapon's damage at spawn.
                const float total =
                    ModifierHelper::GetTotal(*_world, ModifierType::Attack, UnitType::Any, weapon.OwnerIndex);
                // The owner's index alone selects the modifiers, so the side can stay Any. An
                // OwnerIndex of -1 would instead match the Attack modifiers of every unit.
                HitIntent& hitIntent = OneFrameEntity::Add(*_world, *_destroyIntentPool, *_hitIntentPool);
                hitIntent.TargetIndex = attack.TargetIndex;
                // Damage 10 with a total of 0.25 gives 12.5, which rounds to the even 12. The
                // weapon's own Damage is not changed, so the bonus does not build up from one
                // attack to the next.
                hitIntent.Damage = ModifierHelper::Scale(weapon.Damage, total);
                break;
            }
            // Reached only by a number outside WeaponType, since the cases above cover all its
            // values. The throw leaves the loop, so the remaining intents are not handled in this
            // run.
            default:
                throw std::out_of_range("weapon.Type: WeaponType " +
                                        std::to_string(static_cast<int>(weapon.Type)) + " cannot attack");
        }
    }
}
}  // namespace Feature::Core

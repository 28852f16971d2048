/*
 * Adds up the damage of the weapons the hero owns, scales it by the hero's attack modifiers, and
 * writes the result with the defence percentage to each backpack's view. Run reads entities
 * through the filters and pools that Init stores, so Init must come first. Both numbers are worked
 * out again on every run; only the view lookup is kept between runs.
 */
#include "Feature.Core/Ecs/Systems/View/StatViewSystem.h"

#include <cmath>
#include <cstdint>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Enums/ModifierType.h"
#include "Feature.Core/Ecs/Enums/UnitType.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "Feature.Core/Views/BackpackView.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
StatViewSystem::StatViewSystem(const GameplayContext& context) : _context(context) {}

void StatViewSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _backpackFilter = &_world->Filter<Backpack>().Inc<Viewable>().End();
    _heroFilter = &_world->Filter<Hero>().End();
    _weaponFilter = &_world->Filter<Weapon>().End();
    _viewablePool = &_world->GetPool<Viewable>();
    _weaponPool = &_world->GetPool<Weapon>();
}

void StatViewSystem::Run(Ecs::SystemGroup&)
{
    for (const int backpack : *_backpackFilter)
    {
        BackpackView* view = ViewOf(_viewablePool->Get(backpack).Object);
        const int hero = GetHeroIndex();
        if (view == nullptr || hero == -1)
        {
            // After the hero's death the labels keep the last game's numbers.
            continue;
        }
        // 64 bits: many weapons of huge damage add up past an int.
        int64_t sum = 0;
        for (const int weapon : *_weaponFilter)
        {
            const Weapon& w = _weaponPool->Get(weapon);
            // Weapons with another owner stay out of the sum.
            if (w.OwnerIndex == hero)
            {
                sum += w.Damage;
            }
        }
        view->SetAttackStat(
            AttackValue(sum, ModifierHelper::GetTotal(*_world, ModifierType::Attack, UnitType::Any, hero)));
        // EffectiveDefense takes the raw modifier total first, so the label shows its result
        // rather than the plain sum.
        view->SetDefenseStat(DefenseValue(_context.Configs.GeneralConfig().EffectiveDefense(
            ModifierHelper::GetTotal(*_world, ModifierType::Defense, UnitType::Any, hero))));
    }
}

int StatViewSystem::GetHeroIndex() const
{
    return _heroFilter->First();
}

int StatViewSystem::AttackValue(int64_t damageSum, float attackTotal)
{
    // Modifiers add to a base of 1: damage 25 with a total of 0.5 gives 1.5 × 25 = 37.5, shown as
    // 38.
    return ModifierHelper::RoundToStat((attackTotal + 1.0f) * static_cast<float>(damageSum));
}

int StatViewSystem::DefenseValue(float defenseTotal)
{
    return ModifierHelper::RoundToStat(defenseTotal * 100.0f);
}

BackpackView* StatViewSystem::ViewOf(Engine::GameObject* object)
{
    if (object == nullptr || object->IsDestroyed())
    {
        return nullptr;
    }
    // One slot serves every backpack, keyed by the object. A search that finds no view is
    // remembered too, and is not repeated while the object stays the same.
    if (_viewObject.Get() != object)
    {
        _viewObject = object;
        _view = object->GetComponentInChildren<BackpackView>(true);
    }
    return _view.Get();
}
}  // namespace Feature::Core

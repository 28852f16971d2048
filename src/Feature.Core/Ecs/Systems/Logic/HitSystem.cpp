/*
 * Takes each HitIntent through one chain: the target's own defence is summed by ModifierHelper,
 * the configuration turns the sum into an effective value, and DealtDamage turns that into a loss
 * of hit points. The result is written straight into the target's Unit, so several hits on one
 * unit in a frame add up.
 */
#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"

#include <algorithm>
#include <cmath>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"

namespace Feature::Core
{
HitSystem::HitSystem(const GameplayContext& context) : _context(context) {}

void HitSystem::Init(Ecs::SystemGroup& systems)
{
    _world = systems.GetWorld(EcsWorldNames::LevelWorld);
    _hitIntentPool = &_world->GetPool<HitIntent>();
    _unitPool = &_world->GetPool<Unit>();
    _hitFilter = &_world->Filter<HitIntent>().End();
}

float HitSystem::DealtDamage(int damage, float defenseTotal)
{
    // Damage 10 at defence 0.25 is 7.5 and deals 8; at defence 0.75 it is 2.5 and deals 2. A
    // defence above 1 makes the product negative, which the max turns into 0.
    return std::max(0.0f, std::nearbyint((1.0f - defenseTotal) * static_cast<float>(damage)));
}

void HitSystem::Run(Ecs::SystemGroup&)
{
    const GeneralConfig& config = _context.Configs.GeneralConfig();
    for (const int entity : *_hitFilter)
    {
        const HitIntent hit = _hitIntentPool->Get(entity);
        if (!_unitPool->Has(hit.TargetIndex))
        {
            continue;
        }
        const float defense = config.EffectiveDefense(
            ModifierHelper::GetTotal(*_world, ModifierType::Defense, UnitType::Any, hit.TargetIndex));
        const float dealt = DealtDamage(hit.Damage, defense);
        // Compared in float so that a huge dealt value never has to fit an int.
        Unit& unit = _unitPool->Get(hit.TargetIndex);
        if (dealt < static_cast<float>(unit.Hp))
        {
            // DealtDamage returns a whole number, so the cast drops no fraction.
            unit.Hp -= static_cast<int>(dealt);
        }
        else
        {
            unit.Hp = 0;
        }
    }
}
}  // namespace Feature::Core

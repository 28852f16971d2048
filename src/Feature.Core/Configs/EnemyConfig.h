#pragma once

#include <cstdint>
#include <vector>

#include "Feature.Core/Configs/DropConfig.h"
#include "Feature.Core/Configs/WeaponConfig.h"
#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// Stats of one enemy kind.
class EnemyConfig
{
public:
    /// Scale of the unit's view.
    Vector2 Scale() const { return _scale; }
    /// Walking speed, world units per second.
    float Velocity() const { return _velocity; }
    /// Base hit points before hit point modifiers.
    int32_t Hp() const { return _hp; }
    /// The enemy stops and attacks within this distance of the hero, world units.
    float Range() const { return _range; }
    const WeaponConfig& Weapon() const { return _weapon; }
    /// Weighted drop table of this kind.
    const std::vector<DropConfig>& DropItems() const { return _dropItems; }

private:
    friend class GameplayConfigReader;

    Vector2 _scale{1.0f, 1.0f};
    float _velocity = 0.5f;
    int32_t _hp = 100;
    float _range = 1.0f;
    WeaponConfig _weapon;
    std::vector<DropConfig> _dropItems;
};
}  // namespace Feature::Core

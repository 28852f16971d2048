#pragma once

#include <cstdint>

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// The hero's stats.
class HeroConfig
{
public:
    /// Scale of the unit's view.
    Vector2 Scale() const { return _scale; }
    /// Walking speed, world units per second (the hero never walks).
    float Velocity() const { return _velocity; }
    /// Base hit points before hit point modifiers.
    int32_t Hp() const { return _hp; }
    /// Reach, world units: sword and axe only pick targets within it.
    float Range() const { return _range; }

private:
    friend class GameplayConfigReader;

    Vector2 _scale{1.0f, 1.0f};
    float _velocity = 0.5f;
    int32_t _hp = 100;
    float _range = 1.0f;
};
}  // namespace Feature::Core

/*
 * Plain read-only record of jump, gravity and speed settings, which GameplayContext::ConfigsData
 * holds by value beside GeneralConfig. Values leave through const getters that return copies, and
 * no setter or constructor takes values in.
 */
#pragma once

#include "Feature.Core/Ecs/Components/Vector2.h"

namespace Feature::Core
{
/// Movement tuning carried with the gameplay context. Nothing in the simulation reads it yet; every value
/// is zero by default.
class PhysicsConfig
{
public:
    bool IsDeterministicJump() const { return _isDeterministicJump; }
    bool IsInfiniteStop() const { return _isInfiniteStop; }
    float HorizontalAcceleration() const { return _horizontalAcceleration; }
    float MaxHorizontalSpeed() const { return _maxHorizontalSpeed; }
    float MaxVerticalSpeed() const { return _maxVerticalSpeed; }
    float Gravity() const { return _gravity; }
    float MaxVerticalDownSpeed() const { return _maxVerticalDownSpeed; }
    float MaxVerticalDownSpeedMultiplerWhenSliding() const
    {
        return _maxVerticalDownSpeedMultiplerWhenSliding;
    }
    Vector2 JumpAcceleration() const { return _jumpAcceleration; }

private:
    // Unlike GeneralConfig, this class names no GameplayConfigReader friend, so the initialisers
    // here are the only source of values; copying or assigning an instance just carries them
    // along.
    bool _isDeterministicJump = false;
    bool _isInfiniteStop = false;
    float _horizontalAcceleration = 0.0f;
    float _maxHorizontalSpeed = 0.0f;
    float _maxVerticalSpeed = 0.0f;
    float _gravity = 0.0f;
    float _maxVerticalDownSpeed = 0.0f;
    float _maxVerticalDownSpeedMultiplerWhenSliding = 0.0f;
    Vector2 _jumpAcceleration{0.0f, 0.0f};
};
}  // namespace Feature::Core

#pragma once

#include <cstdint>

namespace Feature::Core
{
/// A group of enemies of one kind spawned together within a wave.
class GroupConfig
{
public:
    /// The configuration's copy of the simulation's enemy kinds, numbered alike.
    enum class EnemyType : int32_t
    {
        Boss = 0,
        Normal = 1,
        Range = 2,
        Elite = 3,
    };

    /// Enemies spawned at once; 0 or less spawns none but still counts as the group.
    int32_t Amount() const { return _amount; }
    EnemyType Type() const { return _type; }
    /// Seconds after the wave's start (first group) or after the previous group's spawn.
    float Delay() const { return _delay; }

private:
    friend class GameplayConfigReader;

    int32_t _amount = 1;
    EnemyType _type = EnemyType::Normal;
    float _delay = 1.0f;
};
}  // namespace Feature::Core

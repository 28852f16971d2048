#pragma once

#include <cstdint>

namespace Feature::Core
{
/// One stat change granted by an item level, a death or a loop of the waves.
class ModifierConfig
{
public:
    /// The configuration's copy of the simulation's modifier kinds, numbered alike.
    enum class ModifierType : int32_t
    {
        Defense = 0,
        Hp = 1,
        Attack = 2,
    };

    ModifierType Type() const { return _type; }
    /// Hundredths: 10 means +10 %.
    int32_t Value() const { return _value; }

private:
    friend class GameplayConfigReader;

    ModifierType _type = ModifierType::Defense;
    int32_t _value = 0;
};
}  // namespace Feature::Core

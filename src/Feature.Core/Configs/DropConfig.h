#pragma once

#include <cstdint>

namespace Feature::Core
{
/// One entry of a weighted drop table.
class DropConfig
{
public:
    /// The configuration's copy of the simulation's item kinds, numbered alike.
    enum class ItemType : int32_t
    {
        Nothing = 0,
        Bomb = 1,
        Shield = 2,
        Sword = 3,
        Axe = 4,
        Crossbow = 5,
        RuneAttack = 6,
        RuneDefense = 7,
    };

    ItemType Item() const { return _item; }
    /// Relative chance of this entry within its table.
    int32_t Weight() const { return _weight; }

private:
    friend class GameplayConfigReader;

    ItemType _item = ItemType::Nothing;
    int32_t _weight = 0;
};
}  // namespace Feature::Core

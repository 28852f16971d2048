#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Kinds of backpack item; Nothing marks an empty drop roll.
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
}  // namespace Feature::Core

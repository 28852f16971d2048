/*
 * Holds two constant tables, one row per item kind and one per backpack weapon, and looks rows up
 * by the number of the enumeration value. The rows store pointers to member functions, so a caller
 * applies them to its own config or templates object and the tables hold no game data themselves.
 * Lookups check the range first and throw for a kind without a row.
 */
#include "Feature.Core/Ecs/Helpers/ItemKinds.h"

#include <array>

namespace Feature::Core
{
namespace
{
using Templates = GameplayContext::TemplatesData;

// Rows follow ItemType from Bomb on. In each row exactly one of the last two pointers is null:
// weapons have weapon levels, the shield and the runes have modifier levels. Test the pointer
// before calling through it.
constexpr std::array<ItemKind, 7> Items = {{
    {ItemType::Bomb, "Bomb", &Templates::Bomb, &GeneralConfig::BombScale, &GeneralConfig::BombWeapon,
     nullptr},
    {ItemType::Shield, "Shield", &Templates::Shield, &GeneralConfig::ShieldScale, nullptr,
     &GeneralConfig::ShieldModifier},
    {ItemType::Sword, "Sword", &Templates::Sword, &GeneralConfig::SwordScale, &GeneralConfig::SwordWeapon,
     nullptr},
    {ItemType::Axe, "Axe", &Templates::Axe, &GeneralConfig::AxeScale, &GeneralConfig::AxeWeapon, nullptr},
    {ItemType::Crossbow, "Crossbow", &Templates::Crossbow, &GeneralConfig::CrossbowScale,
     &GeneralConfig::CrossbowWeapon, nullptr},
    {ItemType::RuneAttack, "RuneAttack", &Templates::RuneAttack, &GeneralConfig::RuneAttackScale, nullptr,
     &GeneralConfig::RuneAttackModifier},
    {ItemType::RuneDefense, "RuneDefense", &Templates::RuneDefense, &GeneralConfig::RuneDefenseScale, nullptr,
     &GeneralConfig::RuneDefenseModifier},
}};

// In the order of WeaponType.
constexpr std::array<WeaponKind, 4> Weapons = {{
    {WeaponType::Sword, ItemType::Sword, "sword", &Templates::Sword, &GeneralConfig::SwordWeapon},
    {WeaponType::Axe, ItemType::Axe, "axe", &Templates::Axe, &GeneralConfig::AxeWeapon},
    {WeaponType::Bomb, ItemType::Bomb, "bomb", &Templates::Bomb, &GeneralConfig::BombWeapon},
    {WeaponType::Crossbow, ItemType::Crossbow, "crossbow", &Templates::CrossbowArrow,
     &GeneralConfig::CrossbowWeapon},
}};

// Of() and OfWeapon() index the tables by the enumerations' numbers.
static_assert(
    []
    {
        // Items start at number 1 because Nothing has no row, while weapons start at 0. A row out
        // of place stops the build instead of giving a wrong kind at run time.
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (static_cast<std::size_t>(Items[i].Type) != i + 1) return false;
        for (std::size_t i = 0; i < Weapons.size(); ++i)
            if (static_cast<std::size_t>(Weapons[i].Type) != i) return false;
        return true;
    }());
}  // namespace

std::span<const ItemKind> ItemKinds::All()
{
    return Items;
}

const ItemKind& ItemKinds::Of(ItemType type)
{
    // Crossbow is 5, so its index is 5 - 1 = 4, the fifth row; Nothing gives -1 and is refused.
    // The index is signed for that reason.
    const int index = static_cast<int>(type) - static_cast<int>(ItemType::Bomb);
    if (index < 0 || index >= static_cast<int>(Items.size()))
    {
        throw std::out_of_range(fmt::format("type: ItemType {} is not an item kind", static_cast<int>(type)));
    }
    return Items[static_cast<std::size_t>(index)];
}

bool ItemKinds::IsBackpackWeapon(WeaponType type)
{
    const int index = static_cast<int>(type);
    // This works because the backpack weapons come first in WeaponType: Crossbow is 3 and passes,
    // EnemyMelee is 4 and does not.
    return index >= 0 && index < static_cast<int>(Weapons.size());
}

const WeaponKind& ItemKinds::OfWeapon(WeaponType type)
{
    if (!IsBackpackWeapon(type))
    {
        throw std::out_of_range(
            fmt::format("type: WeaponType {} is not a backpack weapon", static_cast<int>(type)));
    }
    return Weapons[static_cast<std::size_t>(type)];
}
}  // namespace Feature::Core

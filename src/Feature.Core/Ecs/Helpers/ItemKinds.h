#pragma once

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Feature.Core/Configs/GeneralConfig.h"
#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Enums/ItemType.h"
#include "Feature.Core/Ecs/Enums/WeaponType.h"

namespace Feature::Core
{
/// What the game keeps per kind of backpack item, in one row: spawning, views, weapons, modifiers and the
/// benchmark read it here instead of switching over the kind each.
struct ItemKind
{
    using Templates = GameplayContext::TemplatesData;

    ItemType Type;
    /// The kind's name in template keys ("Sword_1") and logs.
    std::string_view Name;
    /// The item's templates, one per level.
    const Templates::Levels& (Templates::*LevelTemplates)() const;
    /// Scale of the item's view (world units per template unit).
    Vector2 (GeneralConfig::*Scale)() const;
    /// Weapons only (else null): the weapon record of each level.
    const std::vector<WeaponConfig>& (GeneralConfig::*WeaponLevels)() const;
    /// Shields and runes only (else null): the modifiers of each level.
    const std::vector<ItemModifierConfig>& (GeneralConfig::*ModifierLevels)() const;
};

/// A weapon that a backpack item wields, with the projectile it launches.
struct WeaponKind
{
    using Templates = GameplayContext::TemplatesData;

    WeaponType Type;
    ItemType Item;
    /// Lower case, for messages ("crossbow").
    std::string_view Name;
    /// The projectile's templates, one per level (a crossbow launches arrows; the others themselves).
    const Templates::Levels& (Templates::*ProjectileTemplates)() const;
    const std::vector<WeaponConfig>& (GeneralConfig::*Levels)() const;
};

/// The tables of item and weapon kinds. A kind outside a table is a programming error: std::out_of_range.
class ItemKinds
{
public:
    /// Every item kind, in the order of ItemType (Nothing is not a kind).
    static std::span<const ItemKind> All();
    static const ItemKind& Of(ItemType type);
    /// The weapons of backpack items: Sword, Axe, Bomb and Crossbow.
    static const WeaponKind& OfWeapon(WeaponType type);
    /// True for Sword, Axe, Bomb and Crossbow.
    static bool IsBackpackWeapon(WeaponType type);

    /// Entry level - 1 of a by-level list; what names the list in the std::out_of_range message.
    template <class List>
    static const auto& AtLevel(const List& list, int level, std::string_view what)
    {
        if (level < 1 || static_cast<std::size_t>(level) > list.size())
        {
            throw std::out_of_range(fmt::format("level: no {} for level {}", what, level));
        }
        return list[static_cast<std::size_t>(level - 1)];
    }
    /// The same, the list named by a kind and what it holds ("Sword", "projectile template"): the name is
    /// put together only for the message.
    template <class List>
    static const auto& AtLevel(const List& list, int level, std::string_view kind, std::string_view what)
    {
        if (level < 1 || static_cast<std::size_t>(level) > list.size())
        {
            throw std::out_of_range(fmt::format("level: no {} {} for level {}", kind, what, level));
        }
        return list[static_cast<std::size_t>(level - 1)];
    }
};
}  // namespace Feature::Core

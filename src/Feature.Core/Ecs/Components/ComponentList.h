/*
 * Gathers the component headers and names their types in one compile-time list, so code that must
 * treat every component alike can loop over types instead of repeating them by hand. Such code
 * calls ComponentList::ForEach with a callable whose call operator is a template, and gets one
 * call per listed type; inside it, T::Name gives the text for traces. The order of the list is the
 * order of the calls, so reordering entries changes the sequence seen by anything that numbers
 * types while looping. A new component needs both its include and an entry in the list, because
 * including the header alone does not add it.
 */
#pragma once

#include <cstddef>

#include "Feature.Core/Ecs/Components/AttackIntent.h"
#include "Feature.Core/Ecs/Components/Background.h"
#include "Feature.Core/Ecs/Components/Backpack.h"
#include "Feature.Core/Ecs/Components/BackpackShakeIntent.h"
#include "Feature.Core/Ecs/Components/Collision.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Director.h"
#include "Feature.Core/Ecs/Components/EffectPlayIntent.h"
#include "Feature.Core/Ecs/Components/Enemy.h"
#include "Feature.Core/Ecs/Components/EnemySpawnIntent.h"
#include "Feature.Core/Ecs/Components/ExplosionIntent.h"
#include "Feature.Core/Ecs/Components/GameEndEvent.h"
#include "Feature.Core/Ecs/Components/GameEndInfo.h"
#include "Feature.Core/Ecs/Components/GameResetEvent.h"
#include "Feature.Core/Ecs/Components/GameResetIntent.h"
#include "Feature.Core/Ecs/Components/Hero.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Item.h"
#include "Feature.Core/Ecs/Components/ItemDrop.h"
#include "Feature.Core/Ecs/Components/ItemDropIntent.h"
#include "Feature.Core/Ecs/Components/ItemDropRemoveIntent.h"
#include "Feature.Core/Ecs/Components/ItemMergeIntent.h"
#include "Feature.Core/Ecs/Components/ItemOverLimit.h"
#include "Feature.Core/Ecs/Components/ItemRemoveEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnEvent.h"
#include "Feature.Core/Ecs/Components/ItemSpawnIntent.h"
#include "Feature.Core/Ecs/Components/ItemThrowIntent.h"
#include "Feature.Core/Ecs/Components/ItemTwin.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeEvent.h"
#include "Feature.Core/Ecs/Components/ItemUpgradeIntent.h"
#include "Feature.Core/Ecs/Components/LoopCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/ModifierAddIntent.h"
#include "Feature.Core/Ecs/Components/ModifierRemoveIntent.h"
#include "Feature.Core/Ecs/Components/Movable.h"
#include "Feature.Core/Ecs/Components/Projectile.h"
#include "Feature.Core/Ecs/Components/ProjectileLaunchIntent.h"
#include "Feature.Core/Ecs/Components/Rotatable.h"
#include "Feature.Core/Ecs/Components/SimulationViewParent.h"
#include "Feature.Core/Ecs/Components/Transform.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Components/ViewTransform.h"
#include "Feature.Core/Ecs/Components/Viewable.h"
#include "Feature.Core/Ecs/Components/Wave.h"
#include "Feature.Core/Ecs/Components/WaveCompleteEvent.h"
#include "Feature.Core/Ecs/Components/Weapon.h"
#include "Feature.Core/Ecs/Components/WeaponAddIntent.h"
#include "Feature.Core/Ecs/Components/WeaponDestroyIntent.h"
#include "Feature.Core/Ecs/Components/WeaponUpgradeIntent.h"

namespace Feature::Core
{
/// A compile-time list of types.
template <class... Ts>
struct TypeList
{
    // Number of entries, known at compile time and so usable as an array length: TypeList<Hero,
    // Enemy>::Size is 2. A type listed twice counts twice and is visited twice by ForEach. ForEach
    // expands to a comma fold, which runs strictly left to right and discards results; for an
    // empty list it does nothing. The same callable object serves every call, so a counter kept in
    // it carries over from one type to the next: starting at 0, it gives Hero 0 and Enemy 1 in
    // that example.
    static constexpr std::size_t Size = sizeof...(Ts);

    /// Calls f.template operator()<T>() for every type, in list order.
    template <class F>
    static constexpr void ForEach(F&& f)
    {
        (f.template operator()<Ts>(), ...);
    }
};

/// Every component type of the level world. Each has a static Name, its type name as text, for traces.
using ComponentList =
    TypeList<SimulationViewParent, ViewTransform, Background, Backpack, Viewable, BackpackShakeIntent,
             Transform, Movable, Rotatable, Hero, Enemy, Unit, EnemySpawnIntent, Director, Wave,
             WaveCompleteEvent, LoopCompleteEvent, GameEndEvent, GameEndInfo, GameResetIntent, GameResetEvent,
             Weapon, WeaponAddIntent, WeaponUpgradeIntent, WeaponDestroyIntent, AttackIntent,
             ProjectileLaunchIntent, Projectile, Collision, HitIntent, ExplosionIntent, EffectPlayIntent,
             DestroyIntent, Item, ItemDrop, ItemDropIntent, ItemDropRemoveIntent, ItemSpawnIntent,
             ItemSpawnEvent, ItemUpgradeIntent, ItemUpgradeEvent, ItemRemoveEvent, ItemTwin, ItemMergeIntent,
             ItemThrowIntent, ItemOverLimit, Modifier, ModifierAddIntent, ModifierRemoveIntent>;
}  // namespace Feature::Core

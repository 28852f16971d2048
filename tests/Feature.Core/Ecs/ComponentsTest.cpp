/*
 * Checks properties that hold for the whole ComponentList and the state of a newly added
 * component. ForEach visits the types at compile time, so a type that is not a plain record fails
 * the build, while names and count are checked at run time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "Feature.Core/Ecs/Components/ComponentList.h"
#include "ecs/World.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
TEST(ComponentsTest, EveryComponentIsAPlainRecordWithAUniqueName)
{
    std::set<std::string> names;
    ComponentList::ForEach(
        [&]<class T>()
        {
            static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>);
            static_assert(std::is_aggregate_v<T>, "components are zero-initialised by value-initialisation");
            EXPECT_TRUE(names.insert(T::Name).second) << T::Name;
        });
    EXPECT_EQ(names.size(), ComponentList::Size);
    // A pinned total: adding or removing a component means updating this number.
    EXPECT_EQ(ComponentList::Size, 49u);
}

TEST(ComponentsTest, AComponentAddedToAnEntityHoldsZeros)
{
    Ecs::World world;
    // Dirty the pool's storage first so that a reused slot would show stale values.
    const int first = world.NewEntity();
    Weapon& dirty = world.GetPool<Weapon>().Add(first);
    // Fills each byte with a non-zero pattern, so any field that is not reset would differ from
    // zero below.
    std::memset(&dirty, 0x5A, sizeof dirty);
    world.DelEntity(first);

    const int enemy = world.NewEntity();
    const Weapon& weapon = world.GetPool<Weapon>().Add(enemy);
    EXPECT_EQ(weapon.Level, 0);
    EXPECT_EQ(weapon.Delay, 0.0f);
    EXPECT_EQ(weapon.ExplosionRadius, 0.0f);
    EXPECT_EQ(weapon.Type, WeaponType::Sword);
    EXPECT_EQ(world.GetPool<Viewable>().Add(enemy).Object, nullptr);
    EXPECT_EQ(world.GetPool<Projectile>().Add(enemy).TargetPosition, (Vector2{0.0f, 0.0f}));
}
}  // namespace
}  // namespace Feature::Core

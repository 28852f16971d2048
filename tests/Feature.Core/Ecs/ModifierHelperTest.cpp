/*
 * Pins down how modifier entities add up to a fractional total and how that total changes an
 * integer stat. The fixture stores Modifier components in a world that is new for each test, and
 * GetTotal then filters them by modifier type, unit type and unit index. Stored values are whole
 * hundredths, so the sum is divided by 100 at the end. Scale is checked on its own, with no world,
 * because it takes only a base and a total.
 */
#include "Feature.Core/Ecs/Helpers/ModifierHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "ecs/World.h"

namespace Feature::Core
{
namespace
{
class ModifierHelperTest : public ::testing::Test
{
protected:
    // Returns the entity so that a test can attach more components to it, as the DestroyIntent
    // case does.
    int AddModifier(ModifierType type, UnitType unitType, int unitIndex, int value)
    {
        const int entity = world.NewEntity();
        world.GetPool<Modifier>().Add(entity) = Modifier{type, unitType, unitIndex, -1, value};
        return entity;
    }

    Ecs::World world;
};

TEST_F(ModifierHelperTest, NoMatchingModifierGivesZero)
{
    EXPECT_EQ(ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Any, -1), 0.0f);
    AddModifier(ModifierType::Defense, UnitType::Hero, 7, 10);
    EXPECT_EQ(ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Any, -1), 0.0f);
    // The stored Defense modifier has the right type here, so these two queries miss on one key
    // each: the unit type, then the index 8 against 7.
    EXPECT_EQ(ModifierHelper::GetTotal(world, ModifierType::Defense, UnitType::Enemy, -1), 0.0f);
    EXPECT_EQ(ModifierHelper::GetTotal(world, ModifierType::Defense, UnitType::Hero, 8), 0.0f);
}

TEST_F(ModifierHelperTest, SumsMatchesAsHundredths)
{
    AddModifier(ModifierType::Defense, UnitType::Hero, 7, 10);
    AddModifier(ModifierType::Defense, UnitType::Hero, 7, 15);
    AddModifier(ModifierType::Defense, UnitType::Hero, -1, 20);
    AddModifier(ModifierType::Attack, UnitType::Hero, 7, 30);
    AddModifier(ModifierType::Defense, UnitType::Enemy, 3, 5);
    const int marked = AddModifier(ModifierType::Defense, UnitType::Enemy, -1, -40);
    world.GetPool<DestroyIntent>().Add(marked);  // still counts until it is deleted

    struct Case
    {
        UnitType unitType;
        int unitIndex;
        float expected;
    };
    // Sums behind the rows: Hero at 7 is 10 + 15 = 25, Hero at -1 adds 20 for 45, Enemy at -1 is 5
    // - 40 = -35, and Any at -1 is 45 - 35 = 10. The Attack value of 30 must stay out of them all.
    const Case cases[] = {
        {UnitType::Any, 7, 0.25f},  // a modifier with UnitIndex -1 counts only in -1 queries
        {UnitType::Hero, -1, 0.45f}, {UnitType::Hero, 7, 0.25f}, {UnitType::Enemy, -1, -0.35f},
        {UnitType::Any, -1, 0.10f},  {UnitType::Any, 3, 0.05f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(world, ModifierType::Defense, c.unitType, c.unitIndex),
                        c.expected)
            << "unitType " << static_cast<int>(c.unitType) << ", unitIndex " << c.unitIndex;
    }
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Any, -1), 0.30f);
}

TEST_F(ModifierHelperTest, DividesTheIntegerSumOnce)
{
    // Three values of 1 summed as integers give exactly 3 / 100, not 0.01f + 0.01f + 0.01f.
    for (int i = 0; i < 3; ++i)
    {
        AddModifier(ModifierType::Hp, UnitType::Hero, -1, 1);
    }
    EXPECT_EQ(ModifierHelper::GetTotal(world, ModifierType::Hp, UnitType::Hero, -1), 3.0f / 100.0f);
}
TEST_F(ModifierHelperTest, StatsNeitherWrapNorOverflow)
{
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    // Two of the largest modifiers sum past an int.
    AddModifier(ModifierType::Attack, UnitType::Hero, -1, max);
    AddModifier(ModifierType::Attack, UnitType::Hero, -1, max);
    EXPECT_FLOAT_EQ(ModifierHelper::GetTotal(world, ModifierType::Attack, UnitType::Hero, -1),
                    2.0f * static_cast<float>(max) / 100.0f);

    struct Case
    {
        int32_t base;
        float total;
        int32_t expected;
    };
    // The plain rows follow base * (1 + total): 100 * 1.25 = 125 and 3 * 1.5 = 4.5. A product such
    // as 1000000000 * 4 is outside the int range and must stop at the nearest limit, and a NaN
    // total must give 0.
    const Case cases[] = {
        {max, 0.0f, max},  // the float of max is 2^31, one past the int range
        {min, 0.0f, min},        {1000000000, 3.0f, max}, {-1000000000, 3.0f, min},
        {max, -2.0f, min},       {100, 0.25f, 125},       {3, 0.5f, 4},  // 4.5: halves to even
        {100, std::nanf(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifierHelper::Scale(c.base, c.total), c.expected) << c.base << " scaled by " << c.total;
}
}  // namespace
}  // namespace Feature::Core

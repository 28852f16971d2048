#include "Feature.Core/Ecs/Systems/Logic/HitSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Components/Modifier.h"
#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Support/SystemFixture.h"

namespace Feature::Core
{
namespace
{
class HitSystemTest : public Testing::SystemFixture
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        AddSystem<HitSystem>();
        Init();
    }

    int MakeUnit(int hp)
    {
        const int unit = NewEntity();
        Add(unit, Unit{UnitType::Enemy, hp, hp, 0.5f, 1.0f, UnitState::Move});
        return unit;
    }

    /// A hit consumed by the next frame. It carries no DestroyIntent so that it is still there when the
    /// frame's systems run.
    void Hit(int target, int damage) { Add(NewEntity(), HitIntent{target, damage}); }

    void AddDefense(int unitIndex, UnitType unitType, int value, int itemIndex = -1)
    {
        Add(NewEntity(), Modifier{ModifierType::Defense, unitType, unitIndex, itemIndex, value});
    }
};

struct HitCase
{
    int damage;
    int defense;  ///< hundredths, on the target itself
    int hp;
    int expectedHp;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << "damage " << c.damage << ", defence " << c.defense << ", hp " << c.hp;
}

class HitSystemCaseTest : public HitSystemTest, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(HitSystemCaseTest, DefenceReducesTheHitAndHitPointsStopAtZero)
{
    const HitCase& c = GetParam();
    const int unit = MakeUnit(c.hp);
    if (c.defense != 0)
    {
        AddDefense(unit, UnitType::Enemy, c.defense);
    }
    Hit(unit, c.damage);

    RunFrame();

    EXPECT_EQ(Get<Unit>(unit).Hp, c.expectedHp);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitSystemCaseTest,
                         ::testing::Values(HitCase{10, 0, 100, 90},     // no defence
                                           HitCase{10, 25, 100, 92},    // 7.5 rounds to 8
                                           HitCase{5, 50, 100, 98},     // 2.5 rounds to 2 (halves to even)
                                           HitCase{7, 50, 100, 96},     // 3.5 rounds to 4
                                           HitCase{10, 150, 100, 100},  // a negative hit deals nothing
                                           HitCase{10, -50, 100, 85},   // negative defence makes it hurt more
                                           HitCase{30, 0, 20, 0},       // overkill leaves exactly 0
                                           HitCase{10, 0, 10, 0},       // the exact remainder
                                           HitCase{2000000000, -100, 5, 0}));  // huge results do not overflow

struct CapCase
{
    int defense;  ///< hundredths, on the target itself
    int expectedHp;
};

void PrintTo(const CapCase& c, std::ostream* os)
{
    *os << "defence " << c.defense;
}

// A defence of 100 % or more would make a unit immortal; the configured cap keeps a part of every hit.
class HitSystemCapTest : public Testing::SystemFixture, public ::testing::WithParamInterface<CapCase>
{
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        Config()["maxDefense"] = 0.8;
        AddSystem<HitSystem>();
        Init();
    }
};

TEST_P(HitSystemCapTest, DefenceAboveTheCapCountsAsTheCap)
{
    const int unit = NewEntity();
    Add(unit, Unit{UnitType::Hero, 100, 100, 0.5f, 1.0f, UnitState::Move});
    Add(NewEntity(), Modifier{ModifierType::Defense, UnitType::Hero, unit, -1, GetParam().defense});
    Add(NewEntity(), HitIntent{unit, 10});

    RunFrame();

    EXPECT_EQ(Get<Unit>(unit).Hp, GetParam().expectedHp);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitSystemCapTest,
                         ::testing::Values(CapCase{150, 98},    // capped: 10 × (1 - 0.8) = 2
                                           CapCase{100, 98},    // immune without the cap
                                           CapCase{50, 95},     // below the cap: unchanged
                                           CapCase{-50, 85}));  // a negative defence is not raised

TEST_F(HitSystemTest, OnlyTheTargetsOwnDefenceModifiersCount)
{
    const int unit = MakeUnit(100);
    const int other = MakeUnit(100);
    AddDefense(unit, UnitType::Hero, 10, /*itemIndex=*/7);  // a shield of the hero: counts
    AddDefense(-1, UnitType::Enemy, 50);                    // for every enemy: does not change hits
    AddDefense(other, UnitType::Enemy, 50);                 // someone else's
    Hit(unit, 20);

    RunFrame();

    EXPECT_EQ(Get<Unit>(unit).Hp, 82);
    EXPECT_EQ(Get<Unit>(other).Hp, 100);
}

TEST_F(HitSystemTest, HitsOfOneFrameAddUpAndHitsOnMissingUnitsAreDropped)
{
    const int unit = MakeUnit(25);
    const int notAUnit = NewEntity();
    Add(notAUnit, HitIntent{});
    Hit(unit, 10);
    Hit(-1, 10);
    Hit(notAUnit, 10);
    Hit(unit, 10);
    Hit(unit, 10);

    RunFrame();

    EXPECT_EQ(Get<Unit>(unit).Hp, 0);
}
}  // namespace
}  // namespace Feature::Core

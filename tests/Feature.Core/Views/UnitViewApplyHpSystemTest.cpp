/*
 * Checks that a unit's label shows its hit points and that its bars show their share of the
 * maximum. The label system is registered before the system that makes the views, so a new view
 * stays blank for its first frame and each test needs a second one before it can read values. The
 * tests then change hit points, maximum or the unit itself, and run with both EitherWay settings,
 * which must give the same result.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyHpSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "support/EitherWay.h"

namespace Feature::Core
{
namespace
{
class UnitViewApplyHpSystemTest : public EitherWay<Testing::ViewFixture, Engine::FastPaths::Path::ViewWrites>
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it prepares the fixture that the systems are
        // added to.
        EitherWay::SetUp();
        AddView<UnitViewApplyHpSystem>();
        AddView<UnitViewLifecycleSystem>();
        Start();
    }

    std::string Label(int unit) { return ObjectOf(unit)->GetComponentInChildren<Engine::Text>()->text(); }
    // The name is a path below the view's root, such as "HpLabel/HpBarFront". A path that does not
    // exist would end in a null dereference, not in a failed check.
    float Bar(int unit, const char* name)
    {
        return ObjectOf(unit)
            ->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<Engine::Image>()
            ->fillAmount();
    }
};

TEST_P(UnitViewApplyHpSystemTest, LabelAndBarsFollowHitPointsFromTheFrameAfterTheViewIsMade)
{
    struct Case
    {
        int hp;
        const char* label;
        float fill;
    };
    // -5 fills the bars as 0 does; the label still changes.
    const Case cases[] = {{80, "80", 0.8f}, {80, "80", 0.8f}, {25, "25", 0.25f},
                          {0, "0", 0.0f},   {-5, "-5", 0.0f}, {80, "80", 0.8f}};

    const int enemy = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f}, 100);
    RunFrames(1);
    ASSERT_NE(ObjectOf(enemy), nullptr);
    EXPECT_EQ(Label(enemy), "") << "the view is made after the labels were written this frame";

    // With a maximum of 100, 25 hit points fill 0.25, and -5 is held at 0. The repeated 80 covers
    // a frame without a change, the last one a rise from below zero.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hp);
        Get<Unit>(enemy).Hp = c.hp;
        RunFrames(1);
        EXPECT_EQ(Label(enemy), c.label);
        EXPECT_FLOAT_EQ(Bar(enemy, "HpLabel/HpBarBack"), c.fill);
        EXPECT_FLOAT_EQ(Bar(enemy, "HpLabel/HpBarFront"), c.fill);
        EXPECT_FLOAT_EQ(Bar(enemy, "Portrait"), 1.0f) << "an image not tagged as a bar is left alone";
    }
}

TEST_P(UnitViewApplyHpSystemTest, AnEntityIndexReusedByANewUnitShowsItsHitPointsOnTheNewView)
{
    const int first = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f}, 100);
    RunFrames(2);
    ASSERT_EQ(Label(first), "100");
    // The view is destroyed before the entity, because ObjectOf needs the living entity to find
    // it.
    Engine::Object::Destroy(ObjectOf(first));
    World().DelEntity(first);
    RunFrames(1);  // the old view is gone at the end of this frame

    const int second = MakeEnemy(EnemyType::Elite, {1.0f, 0.0f}, 40);
    ASSERT_EQ(second, first) << "the world reuses the freed index";
    // Hit points drop from 40 to 30 before the first label is written, so the bar shows 30 / 40 =
    // 0.75. Values remembered for the index from the first unit would show 100 instead.
    Get<Unit>(second).Hp = 30;
    RunFrames(2);
    EXPECT_EQ(Label(second), "30");
    EXPECT_FLOAT_EQ(Bar(second, "HpLabel/HpBarFront"), 0.75f);
}

TEST_P(UnitViewApplyHpSystemTest, ANewMaximumRefillsTheBarsAtTheSameHitPoints)
{
    const int enemy = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f}, 100);
    Get<Unit>(enemy).Hp = 50;
    RunFrames(2);
    ASSERT_FLOAT_EQ(Bar(enemy, "HpLabel/HpBarFront"), 0.5f);
    // Only the maximum changes: the label stays at 50 while the fill goes from 50 / 100 to 50 /
    // 200. Comparing hit points alone would miss it.
    Get<Unit>(enemy).MaxHp = 200;
    RunFrames(1);
    EXPECT_EQ(Label(enemy), "50");
    EXPECT_FLOAT_EQ(Bar(enemy, "HpLabel/HpBarFront"), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Ways, UnitViewApplyHpSystemTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Kept" : "WrittenEveryFrame"; });
}  // namespace
}  // namespace Feature::Core

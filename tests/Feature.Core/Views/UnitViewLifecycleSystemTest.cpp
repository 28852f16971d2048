/*
 * Checks how a unit gets its scene object: the kind selects the template, the configuration scales
 * it, and the level parent holds it if there is one. The first test uses the layout and transform
 * systems too, so that parent and place can be checked after a single frame. The others run the
 * lifecycle system alone and cover a missing parent, a template without a usable animator, and an
 * enemy type that has no template.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Systems/View/LevelLayoutInitSystem.h"
#include "Feature.Core/Ecs/Systems/View/TransformApplySystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
class UnitViewLifecycleSystemTest : public Testing::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The hero, ranged and elite scales differ in x and y, so swapped axes would be noticed;
        // the boss and normal scales are square.
        Config()["hero"] = {{"scale", {{"x", 1.5f}, {"y", 0.5f}}}};
        Config()["enemyBoss"] = {{"scale", {{"x", 3.0f}, {"y", 3.0f}}}};
        Config()["enemyNormal"] = {{"scale", {{"x", 1.0f}, {"y", 1.0f}}}};
        Config()["enemyRange"] = {{"scale", {{"x", 0.5f}, {"y", 2.0f}}}};
        Config()["enemyElite"] = {{"scale", {{"x", 2.0f}, {"y", 0.25f}}}};
    }
};

// One expected pairing of unit kind, template and scale. The hero's row also carries an enemy
// type, Normal, which must not lead to the "EnemyNormal" template.
struct UnitCase
{
    bool hero;
    EnemyType enemy;
    const char* templateName;
    float scaleX;
    float scaleY;
};

TEST_F(UnitViewLifecycleSystemTest, EveryNewUnitGetsItsKindsTemplateScaledUnderTheLevelAtItsPlace)
{
    const UnitCase cases[] = {
        {true, EnemyType::Normal, "Hero", 1.5f, 0.5f},
        {false, EnemyType::Boss, "EnemyBoss", 3.0f, 3.0f},
        {false, EnemyType::Normal, "EnemyNormal", 1.0f, 1.0f},
        {false, EnemyType::Range, "EnemyRange", 0.5f, 2.0f},
        {false, EnemyType::Elite, "EnemyElite", 2.0f, 0.25f},
    };
    // The parent has to exist before the units are made, and the units before they are placed, so
    // this order lets one frame do it all.
    AddView<LevelLayoutInitSystem>();
    AddView<UnitViewLifecycleSystem>();
    AddView<TransformApplySystem>();
    Start();
    int units[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // The units stand in a row from x = -2 to x = 2, one apart, so each view can be matched to
        // its own unit.
        units[i] = MakeUnit(cases[i].hero, cases[i].enemy, {-2.0f + static_cast<float>(i), 4.0f}, 100, 100);
    }
    RunFrames(1);

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].templateName);
        Engine::GameObject* object = ObjectOf(units[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), cases[i].templateName);
        EXPECT_EQ(object->transform()->parent()->gameObject()->name(), "LevelParent");
        // Configured and template scale are multiplied per axis: the elite gets 2 *
        // UnitTemplateScale by 0.25 * UnitTemplateScale, with z left at 1.
        EXPECT_EQ(
            object->transform()->localScale(),
            Engine::Vector3(cases[i].scaleX * UnitTemplateScale, cases[i].scaleY * UnitTemplateScale, 1.0f));
        const Vector2 at = ViewPosition(units[i]);
        EXPECT_NEAR(at.x, -2.0f + static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(at.y, 4.0f, 1e-5f);
    }

    Engine::GameObject* first = ObjectOf(units[0]);
    RunFrames(2);
    EXPECT_EQ(ObjectOf(units[0]), first) << "a unit's view is made once";
    // 2 + 5 = 7 children. A view made again in the two extra frames would raise the count even if
    // the entity still pointed to the first object.
    EXPECT_EQ(first->transform()->parent()->childCount(), 2 + static_cast<int>(std::size(cases)))
        << "background, backpack and one view per unit";
}

TEST_F(UnitViewLifecycleSystemTest, WithoutAViewParentUnitsAreMadeAtTheSceneRoot)
{
    // Without the layout system no entity offers a view parent, and the unit must still be made.
    AddView<UnitViewLifecycleSystem>();
    Start();
    const int hero = MakeHero({0.0f, 0.0f});
    RunFrames(1);
    ASSERT_NE(ObjectOf(hero), nullptr);
    EXPECT_EQ(ObjectOf(hero)->transform()->parent(), nullptr);
}

TEST_F(UnitViewLifecycleSystemTest, ATemplateWithoutAnAnimatorIsReported)
{
    AddView<UnitViewLifecycleSystem>();
    Start();
    // An inactive body hides the animator from the search, as a template without one would.
    Context().Templates.EnemyElite()->transform()->Find("Body")->gameObject()->SetActive(false);
    const int elite = MakeEnemy(EnemyType::Elite, {0.0f, 0.0f});
    // The normal enemy has its animator, so the count of exactly one error below shows that only
    // the faulty template is reported.
    MakeEnemy(EnemyType::Normal, {0.0f, 0.0f});
    RunFrames(1);
    EXPECT_NE(ObjectOf(elite), nullptr) << "the unit is shown all the same";
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "'EnemyElite' has no Animator"));
}

TEST_F(UnitViewLifecycleSystemTest, AnEnemyTypeOutsideTheKindsFails)
{
    AddView<UnitViewLifecycleSystem>();
    Start();
    // Count is a valid enumerator but not a kind of enemy. Making the entity succeeds; the failure
    // comes when the view group looks for its template.
    MakeEnemy(EnemyType::Count, {0.0f, 0.0f});
    EXPECT_THROW(RunViewGroupOnce(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

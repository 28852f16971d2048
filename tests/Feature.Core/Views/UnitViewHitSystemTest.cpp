/*
 * Feeds hit intents to the view group and checks which animators react. The hit system is
 * registered before the system that makes views, so each test runs a frame first to give its
 * enemies something to animate. An intent carries the target's entity index, which may also name
 * nothing that can be shown.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewHitSystem.h"

#include <gtest/gtest.h>

#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/Animation/Animator.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
class UnitViewHitSystemTest : public Testing::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        AddView<UnitViewHitSystem>();
        AddView<UnitViewLifecycleSystem>();
        Start();
    }

    Engine::Animator& Animator(int unit)
    {
        return *ObjectOf(unit)->GetComponentInChildren<Engine::Animator>();
    }
};

TEST_F(UnitViewHitSystemTest, HitsStartTheDamageAnimationOfTheTargetOnly)
{
    const int hit = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f});
    // The second enemy has a view as well but is named by no intent, so it shows that only the
    // target reacts.
    const int spared = MakeEnemy(EnemyType::Normal, {1.0f, 0.0f});
    RunFrames(1);

    // Two hits in one frame raise the flag twice; the damage state is entered once and lowers it.
    MakeIntent(HitIntent{hit, 10});
    MakeIntent(HitIntent{hit, 10});
    RunFrames(1);
    EXPECT_TRUE(Animator(hit).IsInState("Damaged"));
    EXPECT_FALSE(Animator(hit).GetBool("IsDamaged"));
    EXPECT_TRUE(Animator(spared).IsInState("Idle"));
}

TEST_F(UnitViewHitSystemTest, HitsOnNothingOrOnEntitiesWithoutAViewAreIgnored)
{
    const int unit = MakeEnemy(EnemyType::Normal, {0.0f, 0.0f});
    RunFrames(1);
    const int bare = World().NewEntity();
    Add(bare, Transform{});
    // Three targets without a view: no entity, an entity that has only a Transform, and an index
    // far above those made here. Each has to be passed over before a component is read from it.
    MakeIntent(HitIntent{-1, 10});
    MakeIntent(HitIntent{bare, 10});
    MakeIntent(HitIntent{1000, 10});
    EXPECT_NO_THROW(RunViewGroupOnce());
    EXPECT_FALSE(Animator(unit).GetBool("IsDamaged"));
}
}  // namespace
}  // namespace Feature::Core

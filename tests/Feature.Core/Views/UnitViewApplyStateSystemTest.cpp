/*
 * Drives one hero through its unit states and reads the effect from the animator's flags and
 * current state. Set-up runs one frame so that the view exists before a test starts; the state
 * system is registered ahead of the one that makes views, so it first acts on the hero in the next
 * frame. Each Step() then writes a state and runs a single frame, in which both the flags and the
 * animator react.
 */
#include "Feature.Core/Ecs/Systems/View/UnitViewApplyStateSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Feature.Core/Ecs/Components/Unit.h"
#include "Feature.Core/Ecs/Systems/View/UnitViewLifecycleSystem.h"
#include "Feature.Core/Support/ViewFixture.h"
#include "engine/Animation/Animator.h"
#include "engine/GameObject.h"

namespace Feature::Core
{
namespace
{
class UnitViewApplyStateSystemTest : public Testing::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        AddView<UnitViewApplyStateSystem>();
        AddView<UnitViewLifecycleSystem>();
        Start();
        _unit = MakeHero({0.0f, 0.0f});
        RunFrames(1);
        ASSERT_NE(ObjectOf(_unit), nullptr);
    }

    // Searches the view again on each call. The search skips inactive objects, so calling this
    // while the view is inactive would dereference null.
    Engine::Animator& Animator() { return *ObjectOf(_unit)->GetComponentInChildren<Engine::Animator>(); }
    void Step(UnitState state)
    {
        Get<Unit>(_unit).State = state;
        RunFrames(1);
    }

    int _unit = -1;
};

TEST_F(UnitViewApplyStateSystemTest, MoveAndNoneSetTheWalkFlagAndReadyToAttackKeepsWhatWasThere)
{
    Step(UnitState::Move);
    EXPECT_TRUE(Animator().GetBool("IsMoving"));
    EXPECT_TRUE(Animator().IsInState("Walk"));

    Step(UnitState::ReadyToAttack);
    EXPECT_TRUE(Animator().GetBool("IsMoving")) << "ReadyToAttack changes no flag";

    Step(UnitState::None);
    EXPECT_FALSE(Animator().GetBool("IsMoving"));
    EXPECT_FALSE(Animator().GetBool("IsAttacking"));
    EXPECT_TRUE(Animator().IsInState("Idle"));
}

TEST_F(UnitViewApplyStateSystemTest, AnAttackFrameStartsTheAttackAnimationOnceAndItsStateLowersTheFlag)
{
    // One frame is enough for the whole cycle: the flag is raised, the animator enters "Attack",
    // and entering it lowers the flag again.
    Step(UnitState::Attack);
    EXPECT_TRUE(Animator().IsInState("Attack"));
    EXPECT_FALSE(Animator().GetBool("IsAttacking")) << "lowered when the attack state was entered";
    EXPECT_FALSE(Animator().GetBool("IsMoving"));

    Step(UnitState::ReadyToAttack);
    EXPECT_FALSE(Animator().GetBool("IsAttacking")) << "not raised again until the next attack";
}

TEST_F(UnitViewApplyStateSystemTest, AnAnimatorInAnInactiveViewIsLeftAloneUntilTheViewIsActiveAgain)
{
    Step(UnitState::Move);
    // The reference is taken while the view is active, because the search could not find the
    // animator after SetActive(false).
    Engine::Animator& animator = Animator();
    ObjectOf(_unit)->SetActive(false);
    Step(UnitState::None);
    EXPECT_TRUE(animator.GetBool("IsMoving")) << "an inactive view is not searched";
    ObjectOf(_unit)->SetActive(true);
    // The None of the inactive frame never reached the animator, so a further frame is needed to
    // clear the flag.
    Step(UnitState::None);
    EXPECT_FALSE(animator.GetBool("IsMoving"));
}

TEST_F(UnitViewApplyStateSystemTest, AStateOutsideUnitStateFails)
{
    // The cast makes a value that no enumerator has. The system must throw for it, not treat it as
    // None.
    Get<Unit>(_unit).State = static_cast<UnitState>(9);
    EXPECT_THROW(RunViewGroupOnce(), std::out_of_range);
}
}  // namespace
}  // namespace Feature::Core

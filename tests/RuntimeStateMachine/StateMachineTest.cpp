/*
 * Exercises the state machine through journaled states and hooks, comparing the recorded steps
 * with the exact order expected. The tests cover starting, full transitions, failures at each
 * step, disposal and hook attachment. Two kinds of error are kept apart: misuse throws straight
 * from the call, while a failure inside a start or transition is stored in the returned task and
 * appears on GetResult. Tests with yielding hooks must pump the player loop until the task
 * completes; the others finish inside the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "RuntimeStateMachine/Data/Exceptions/RuntimeStateMachineException.h"
#include "StateMachineFixture.h"

namespace StateMachineTest
{
using Quillfen::RuntimeStateMachine::Data::Exceptions::RuntimeStateMachineException;
using Strings = std::vector<std::string>;

TEST_F(StateMachineFixture, StartEntersTheInitialStateSynchronouslyWithoutHooks)
{
    Tasks::Task<void> start = machine.Start({});
    // Nothing in this start suspends, so the task is already complete when the call returns,
    // without a pump.
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.IsFaulted());
    EXPECT_EQ(journal.log, (Strings{"new StateA", "A.OnEnter", "A.Run"}));
    EXPECT_TRUE(machine.CurrentStateType() == StateType::Of<StateA>());
}

TEST_F(StateMachineFixture, FullTransitionWithTwoHooksRunsEveryStepInOrderEachAwaited)
{
    RecordingHook h1(journal, "H1", /*yield=*/true);
    RecordingHook h2(journal, "H2", /*yield=*/true);
    // Started before the hooks are attached, because enter hooks run on Start too and a yielding
    // one would leave it pending.
    machine.Start({}).GetResult();
    machine.AddHook(h1);
    machine.AddHook(h2);
    journal.log.clear();

    Tasks::Task<void> fire = machine.Fire(Trigger::ToB, {});
    // The transition is now suspended inside the first hook's OnBeforeExit.
    EXPECT_FALSE(fire.IsCompleted());
    Pump(fire);
    // Pump gives up after 100 phases, so completion is asserted before the result is taken. Two
    // hooks with four calls each suspend eight times, well below that limit.
    ASSERT_TRUE(fire.IsCompleted());
    fire.GetResult();

    // Each "begin" is followed directly by its own finishing entry, which shows that a hook is
    // awaited before the next step starts. Hooks run in the order they were attached, on exit as
    // well as on enter. The old state is disposed after the exit hooks and before the new state's
    // factory runs, so the two never overlap.
    EXPECT_EQ(journal.log, (Strings{
                               "H1.OnBeforeExit(StateA>StateB) begin",
                               "H1.OnBeforeExit(StateA>StateB)",
                               "H2.OnBeforeExit(StateA>StateB) begin",
                               "H2.OnBeforeExit(StateA>StateB)",
                               "A.OnExit",
                               "H1.OnAfterExit(StateA>StateB) begin",
                               "H1.OnAfterExit(StateA>StateB)",
                               "H2.OnAfterExit(StateA>StateB) begin",
                               "H2.OnAfterExit(StateA>StateB)",
                               "A.dispose second",
                               "A.dispose first",
                               "new StateB",
                               "H1.OnBeforeEnter(StateB) begin",
                               "H1.OnBeforeEnter(StateB)",
                               "H2.OnBeforeEnter(StateB) begin",
                               "H2.OnBeforeEnter(StateB)",
                               "B.OnEnter",
                               "H1.OnAfterEnter(StateB) begin",
                               "H1.OnAfterEnter(StateB)",
                               "H2.OnAfterEnter(StateB) begin",
                               "H2.OnAfterEnter(StateB)",
                               "B.Run",
                           }));
    EXPECT_TRUE(machine.CurrentStateType() == StateType::Of<StateB>());
}

TEST_F(StateMachineFixture, MachineReportsTheNewStateFromItsFactoryOnward)
{
    // Asks the machine for its current state at each of the four hook points, in place of relying
    // on the types in the payload.
    struct Probe final : IStateMachineHook
    {
        StateMachine<Trigger>& machine;
        std::vector<StateType> seen;
        explicit Probe(StateMachine<Trigger>& m) : machine(m) {}
        Tasks::Task<void> OnBeforeEnter(HookEnterPayload, Tasks::CancellationToken) override
        {
            return Look();
        }
        Tasks::Task<void> OnAfterEnter(HookEnterPayload, Tasks::CancellationToken) override { return Look(); }
        Tasks::Task<void> OnBeforeExit(HookExitPayload, Tasks::CancellationToken) override { return Look(); }
        Tasks::Task<void> OnAfterExit(HookExitPayload, Tasks::CancellationToken) override { return Look(); }
        Tasks::Task<void> Look()
        {
            // The co_return below makes this a coroutine that never suspends, so Fire still
            // completes within the call.
            seen.push_back(machine.CurrentStateType());
            co_return;
        }
    } probe(machine);
    machine.Start({}).GetResult();
    machine.AddHook(probe);
    machine.Fire(Trigger::ToB, {}).GetResult();

    const StateType a = StateType::Of<StateA>(), b = StateType::Of<StateB>();
    // The first two entries come from the exit hooks and the last two from the enter hooks.
    // OnAfterExit still sees StateA, while OnBeforeEnter already sees StateB although its OnEnter
    // has not run yet.
    EXPECT_EQ(probe.seen, (std::vector<StateType>{a, a, b, b}));
}

// The rows call Forget and never look at a result, so the catch below is reached only if the call
// itself throws. An error stored in the task would end in the "nothing was thrown" failure.
TEST_F(StateMachineFixture, ErrorsRaisedAtTheCallCarryTheirFixedMessages)
{
    enum class Kind
    {
        Lifecycle,  // RuntimeStateMachineException
        Argument,   // std::invalid_argument
        Operation,  // std::logic_error itself
    };
    struct Row
    {
        const char* name;
        std::function<void(Scene&)> act;
        Kind kind;
        std::string message;
    };
    // Static, so the row lambdas can use it without capturing. The table is built before any hook
    // exists, and the loop points this at a new hook for each row.
    static RecordingHook* hook = nullptr;
    const Row rows[] = {
        {"start twice",
         [](Scene& f)
         {
             f.machine.Start({}).GetResult();
             f.machine.Start({}).Forget();
         },
         Kind::Lifecycle, "'StateMachine' is already started."},
        {"start again after a failed start",
         [](Scene& f)
         {
             f.journal.failAt = "A.OnEnter";
             Tasks::Task<void> failed = f.machine.Start({});
             EXPECT_THROW(failed.GetResult(), std::runtime_error);
             // The failed attempt still counts as a start, so a machine cannot be started again
             // after its initial state throws.
             f.machine.Start({}).Forget();
         },
         Kind::Lifecycle, "'StateMachine' is already started."},
        {"fire before start", [](Scene& f) { f.machine.Fire(Trigger::ToB, {}).Forget(); }, Kind::Lifecycle,
         "State Machine 'StateMachine' is not initialized. Use 'Start' method"},
        {"fire after dispose",
         [](Scene& f)
         {
             f.machine.Start({}).GetResult();
             f.machine.Dispose();
             f.machine.Fire(Trigger::ToB, {}).Forget();
         },
         Kind::Lifecycle, "State Machine 'StateMachine' is not initialized. Use 'Start' method"},
        {"trigger configured elsewhere only",
         [](Scene& f)
         {
             f.machine.Start({}).GetResult();
             // ToC is configured for StateB, but only the current state's transitions count, and
             // that is StateA.
             f.machine.Fire(Trigger::ToC, {}).Forget();
         },
         Kind::Argument, "State 'StateA' is not configured for 'Trigger.ToC' trigger."},
        {"trigger allowed twice on one state",
         [](Scene& f)
         { f.machine.CreateConfiguration<StateB>(nullptr).AllowTransition<StateB>(Trigger::ToC); },
         Kind::Argument, "State 'StateB' is already configured for 'Trigger.ToC' trigger."},
        {"hook added twice",
         [](Scene& f)
         {
             f.machine.AddHook(*hook);
             f.machine.AddHook(*hook);
         },
         Kind::Operation, "This hook already attached to the state machine StateMachineTest::RecordingHook"},
    };

    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new scene for each row, because several rows leave the machine started, disposed or
        // failed.
        Scene fixture;
        RecordingHook recordingHook(fixture.journal, "H");
        hook = &recordingHook;
        try
        {
            row.act(fixture);
            ADD_FAILURE() << "nothing was thrown";
        }
        catch (const std::exception& e)
        {
            EXPECT_EQ(std::string(e.what()), row.message);
            switch (row.kind)
            {
                case Kind::Lifecycle:
                    EXPECT_NE(dynamic_cast<const RuntimeStateMachineException*>(&e), nullptr);
                    break;
                case Kind::Argument:
                    EXPECT_NE(dynamic_cast<const std::invalid_argument*>(&e), nullptr);
                    break;
                case Kind::Operation:
                    // Compares the exact type, since std::invalid_argument derives from
                    // std::logic_error and would pass a dynamic_cast to it.
                    EXPECT_TRUE(typeid(e) == typeid(std::logic_error));
                    break;
            }
        }
    }
}

TEST(StateMachineNamesTest, TriggersWithoutNamesFallBackToTheNumber)
{
    Journal journal;
    StateMachine<PlainTrigger> machine;
    // StateB is allowed as a target without being configured; targets are looked up only when a
    // transition reaches them.
    machine.ConfigureInitialState<StateA>([&] { return std::make_unique<StateA>(journal); })
        .AllowTransition<StateB>(PlainTrigger::First);
    machine.Start({}).GetResult();
    try
    {
        // The message carries the enumerator's value, 2, and not its position in the enum.
        machine.Fire(PlainTrigger::Second, {}).Forget();
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "State 'StateA' is not configured for 'PlainTrigger.2' trigger.");
    }
}

// Makes each step of the transition from A to B throw in turn, and checks how far it got and which
// state the machine then reports.
TEST_F(StateMachineFixture, FailedTransitionStopsAtTheFailingStepAndRollsNothingBack)
{
    struct Row
    {
        std::string failAt;
        bool bIsCurrent;  // the factory of B has run
        bool aDisposed;
    };
    // Listed in the order the steps run. Both flags turn true between the disposal of A and
    // OnBeforeEnter, where the factory of B runs; from then on a failure leaves B current, even if
    // B was never entered.
    const Row rows[] = {
        {"H.OnBeforeExit(StateA>StateB)", false, false},
        {"A.OnExit", false, false},
        {"H.OnAfterExit(StateA>StateB)", false, false},
        {"A.dispose second", false, false},  // the older entry is skipped too
        {"H.OnBeforeEnter(StateB)", true, true},
        {"B.OnEnter", true, true},
        {"H.OnAfterEnter(StateB)", true, true},
        {"B.Run", true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.failAt);
        Scene f;
        RecordingHook hook(f.journal, "H");
        f.machine.Start({}).GetResult();
        f.machine.AddHook(hook);
        f.journal.failAt = row.failAt;

        Tasks::Task<void> fire = f.machine.Fire(Trigger::ToB, {});
        // The hook does not yield, so the failure has already happened when Fire returns and is
        // held in the task.
        ASSERT_TRUE(fire.IsFaulted());
        EXPECT_THROW(fire.GetResult(), std::runtime_error);
        // A step is logged just before it throws, so the failing label being last proves that
        // nothing ran after it, neither later steps nor any cleanup.
        EXPECT_EQ(f.journal.log.back(), row.failAt);
        const auto count = [&](const std::string& s)
        { return std::count(f.journal.log.begin(), f.journal.log.end(), s); };
        EXPECT_EQ(count("A.dispose first"), row.aDisposed ? 1 : 0);
        EXPECT_EQ(count("new StateB"), row.bIsCurrent ? 1 : 0);
        EXPECT_TRUE(f.machine.CurrentStateType() ==
                    (row.bIsCurrent ? StateType::Of<StateB>() : StateType::Of<StateA>()));
    }
}

TEST_F(StateMachineFixture, TargetWithoutConfigurationFailsAfterLeavingTheCurrentState)
{
    machine.Start({}).GetResult();
    // Kept to check below that the very same object is still recorded, and not a new StateA.
    auto* a = machine.CurrentState();
    journal.log.clear();

    Tasks::Task<void> fire = machine.Fire(Trigger::ToMissing, {});
    ASSERT_TRUE(fire.IsFaulted());
    // The missing configuration is discovered only once A has been left, so it arrives through the
    // task and not from the call.
    EXPECT_THROW(fire.GetResult(), std::out_of_range);
    EXPECT_EQ(journal.log, (Strings{"A.OnExit", "A.dispose second", "A.dispose first"}));
    // The old, disposed state is still the one recorded.
    EXPECT_TRUE(machine.CurrentStateType() == StateType::Of<StateA>());
    EXPECT_EQ(machine.CurrentState(), a);
}

// Goes from A to B and back, and expects a second StateA object, built by the factory registered
// in the fixture.
TEST_F(StateMachineFixture, ReenteringMakesANewObjectAndTheFirstFactoryWins)
{
    // A second factory for an already configured state is ignored.
    machine.CreateConfiguration<StateA>(
        [this]
        {
            journal.log.push_back("wrong factory");
            return std::make_unique<StateA>(journal);
        });
    machine.Start({}).GetResult();
    // Serials are compared because a new object may reuse the address of a destroyed one. Each
    // construction raises the journal's counter, so the first A gets 1, B gets 2 and the second A
    // gets 3.
    const int first = static_cast<RecordingState*>(machine.CurrentState())->Serial();
    machine.Fire(Trigger::ToB, {}).GetResult();
    machine.Fire(Trigger::ToA, {}).GetResult();
    const int second = static_cast<RecordingState*>(machine.CurrentState())->Serial();

    EXPECT_NE(first, second);
    EXPECT_EQ(std::count(journal.log.begin(), journal.log.end(), "wrong factory"), 0);
    EXPECT_EQ(std::count(journal.log.begin(), journal.log.end(), "new StateA"), 2);
}

TEST_F(StateMachineFixture, DisposeReleasesTheCurrentStateOnlyAndEndsTheMachine)
{
    RecordingHook hook(journal, "H");
    machine.Start({}).GetResult();
    machine.AddHook(hook);
    journal.log.clear();

    machine.Dispose();
    EXPECT_EQ(journal.log, (Strings{"A.dispose second", "A.dispose first"}));  // no hook, no OnExit
    EXPECT_TRUE(machine.CurrentStateType().IsNone());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // Disposal is final: both calls throw directly, and Start does not bring the machine back.
    EXPECT_THROW(machine.Fire(Trigger::ToB, {}), RuntimeStateMachineException);
    EXPECT_THROW(machine.Start({}), RuntimeStateMachineException);

    // A machine that was never configured or started can be disposed too.
    StateMachine<Trigger> unused;
    EXPECT_NO_THROW(unused.Dispose());
}

// Covers two ways to lose the machine during a transition: Dispose is called on it, or the object
// itself is destroyed. In both, the waiting transition must still run through to B.
TEST_F(StateMachineFixture, DisposingDuringAPendingTransitionLetsItFinishSafely)
{
    RecordingHook hook(journal, "H", /*yield=*/true);
    machine.Start({}).GetResult();
    machine.AddHook(hook);
    Tasks::Task<void> fire = machine.Fire(Trigger::ToB, {});
    // The yielding hook holds the transition in OnBeforeExit, so what follows happens in the
    // middle of it.
    ASSERT_FALSE(fire.IsCompleted());

    machine.Dispose();  // A is disposed and forgotten while its exit is pending
    machine.RemoveHook(hook);
    Pump(fire);
    EXPECT_TRUE(fire.IsCompleted());
    EXPECT_EQ(journal.log.back(), "B.Run");

    // The machine object itself may go away while a transition waits.
    auto owned = std::make_unique<StateMachine<Trigger>>();
    // These factories come from the fixture, so the second machine writes to the same journal.
    owned->ConfigureInitialState<StateA>(Make<StateA>()).AllowTransition<StateB>(Trigger::ToB);
    owned->CreateConfiguration<StateB>(Make<StateB>());
    owned->Start({}).GetResult();
    owned->AddHook(hook);
    Tasks::Task<void> orphan = owned->Fire(Trigger::ToB, {});
    // Destroys the machine while its transition is suspended; the pump below must still be able to
    // resume it.
    owned.reset();
    Pump(orphan);
    EXPECT_TRUE(orphan.IsCompleted());
    EXPECT_FALSE(orphan.IsFaulted());
    // The second run has added its own entries since the earlier check, so this "B.Run" belongs to
    // the orphaned transition.
    EXPECT_EQ(journal.log.back(), "B.Run");
}

TEST_F(StateMachineFixture, StartWithoutInitialStateFailsThroughTheTask)
{
    StateMachine<Trigger> empty;
    Tasks::Task<void> start = empty.Start({});
    // Unlike a repeated start, a missing initial state does not throw from the call; the error
    // waits in the task.
    EXPECT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.GetResult(), std::logic_error);
    // The machine counts as started even though no state was entered.
    EXPECT_TRUE(empty.IsStarted());
}

TEST_F(StateMachineFixture, RemovingAHookThatIsNotAttachedDoesNothing)
{
    RecordingHook h1(journal, "H1");
    RecordingHook h2(journal, "H2");
    machine.AddHook(h1);
    EXPECT_NO_THROW(machine.RemoveHook(h2));
    machine.RemoveHook(h1);
    machine.AddHook(h1);  // attached once again, no duplicate error
    // The hook is attached before Start here, so entering the initial state calls it.
    machine.Start({}).GetResult();
    // Exactly one call shows that removing and attaching again neither lost the hook nor
    // registered it twice.
    EXPECT_EQ(std::count(journal.log.begin(), journal.log.end(), "H1.OnBeforeEnter(StateA)"), 1);
}
}  // namespace StateMachineTest

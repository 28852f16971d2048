/*
 * Drives an EcsController through simulated engine frames and checks the order, start, stop and
 * failure of its system groups. TestEcsController lets a callback fill the groups with ProbeSystem
 * objects, which write each call to a shared log; Frame runs the player loop phases and Take
 * returns what was logged since the last look. The physics group runs once per fixed step, and
 * logic, view and destroy run once per frame after it, in a second loop of their own. Exceptions
 * that leave a loop arrive in the fixture's failures list.
 */
#include "Feature.Core/Ecs/EcsController.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Feature.Core/Context/GameplayContext.h"
#include "Feature.Core/Ecs/Components/DestroyIntent.h"
#include "Feature.Core/Ecs/Components/HitIntent.h"
#include "Feature.Core/Ecs/EcsWorldNames.h"
#include "Feature.Core/Ecs/SimulationStopped.h"
#include "ecs/SystemGroup.h"
#include "ecs/World.h"
#include "tasks/PlayerLoop.h"
#include "tasks/UnobservedExceptions.h"

namespace Feature::Core
{
namespace
{
using Log = std::vector<std::string>;

/// Writes "init:<name>", "<name>" and "destroy:<name>" to the log and runs an optional action on each run.
class ProbeSystem : public Ecs::ISystem
{
public:
    using Action = std::function<void(Ecs::World& level)>;

    // Keeps a reference to the log, so the log must outlive the system; the action is optional and
    // may be empty.
    ProbeSystem(std::string name, Log& log, Action onRun = {})
        : _name(std::move(name)), _log(log), _onRun(std::move(onRun))
    {
    }

    void Init(Ecs::SystemGroup& systems) override
    {
        _level = systems.GetWorld(EcsWorldNames::LevelWorld);
        ASSERT_NE(_level, nullptr);
        // The level world must be a world of its own and not the group's default one.
        ASSERT_NE(_level, systems.GetWorld());
        // Logged after the checks. A failed ASSERT returns from Init, so the missing entry shows
        // up in the expected order as well.
        _log.push_back("init:" + _name);
    }

    void Run(Ecs::SystemGroup&) override
    {
        // Logged before the action, so a system whose action throws still leaves its name.
        _log.push_back(_name);
        if (_onRun)
        {
            _onRun(*_level);
        }
    }

    void Destroy(Ecs::SystemGroup&) override { _log.push_back("destroy:" + _name); }

private:
    std::string _name;
    Log& _log;
    Action _onRun;
    // Set in Init and dereferenced in Run, so Init has to come first.
    Ecs::World* _level = nullptr;
};

/// Stands in for the game's end-of-frame deletion of marked entities.
class DeleteMarkedSystem : public Ecs::ISystem
{
public:
    void Init(Ecs::SystemGroup& systems) override
    {
        Ecs::World& level = *systems.GetWorld(EcsWorldNames::LevelWorld);
        // The filter is obtained once and kept; each run then walks the entities that are marked
        // at that moment.
        _destroyFilter = &level.Filter<DestroyIntent>().End();
    }

    void Run(Ecs::SystemGroup&) override
    {
        for (const int entity : *_destroyFilter)
        {
            // Removes an entity from the very filter being walked, so the loop relies on the
            // filter allowing deletions during iteration.
            _destroyFilter->GetWorld().DelEntity(entity);
        }
    }

private:
    Ecs::Filter* _destroyFilter = nullptr;
};

// Makes the groups and the level world reachable for the tests and replaces the game's own systems
// with those the callback adds.
class TestEcsController : public EcsController
{
public:
    using Fill = std::function<void(TestEcsController&)>;

    TestEcsController(const GameplayContext& context, Fill fill)
        : EcsController(context), _fill(std::move(fill))
    {
    }

    using EcsController::DestroySystems;
    using EcsController::LevelWorld;
    using EcsController::LogicSystems;
    using EcsController::PhysicsSystems;
    using EcsController::ViewSystems;

protected:
    // _fill is set only after the base class is constructed, so this hook can be used from
    // Initialize on but not during construction.
    void FillEcsGroups() override { _fill(*this); }

private:
    Fill _fill;
};

class EcsControllerTest : public ::testing::Test
{
protected:
    // Both the player loop and the exception handler are reached through free or static functions,
    // so each test begins by clearing the one and setting the other.
    void SetUp() override
    {
        Tasks::PlayerLoop::Clear();
        Tasks::SetUnobservedExceptionHandler([this](std::exception_ptr failure)
                                             { failures.push_back(failure); });
    }

    // The controller goes first, while the log its probes write to still exists. The handler is
    // replaced last because it captures this fixture, which is about to be destroyed.
    void TearDown() override
    {
        controller.reset();
        Tasks::PlayerLoop::Clear();
        Tasks::SetUnobservedExceptionHandler({});
    }

    /// One probe per group, named after it.
    void MakeController(TestEcsController::Fill extra = {})
    {
        // The callback holds its own copy of extra, and extra runs after the four standard probes,
        // so systems it adds come later within their group.
        controller = std::make_unique<TestEcsController>(
            context,
            [this, extra](TestEcsController& c)
            {
                c.LogicSystems().Add(std::make_unique<ProbeSystem>("logic", log));
                c.ViewSystems().Add(std::make_unique<ProbeSystem>("view", log));
                c.PhysicsSystems().Add(std::make_unique<ProbeSystem>("physics", log));
                c.DestroySystems().Add(std::make_unique<ProbeSystem>("destroy", log));
                if (extra)
                {
                    extra(c);
                }
            });
    }

    /// One engine frame: fixedSteps fixed steps, then the update and late update phases.
    static void Frame(int fixedSteps)
    {
        // Fixed steps come before the update, which is why physics leads each expected log. Zero
        // steps model a frame too short for one.
        for (int i = 0; i < fixedSteps; ++i)
        {
            Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::FixedUpdate);
        }
        Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
        Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::LateUpdate);
    }

    /// The log since the last call.
    Log Take() { return std::exchange(log, {}); }

    GameplayContext context;
    Log log;
    std::vector<std::exception_ptr> failures;
    // Declared after context and log, so it is destroyed before them.
    std::unique_ptr<TestEcsController> controller;
};

// An exception_ptr cannot be read directly; rethrowing it gives access to the message. Failures
// not derived from std::exception are not caught here.
std::string Message(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
}

TEST_F(EcsControllerTest, InitialisesGroupsInOrderAndRunsNothingUntilTheNextPhaseAfterStart)
{
    MakeController([this](TestEcsController& c)
                   { c.LogicSystems().Add(std::make_unique<ProbeSystem>("logic2", log)); });
    controller->Initialize();
    // Groups are initialised one after the other and systems in the order they were added, so
    // logic2 comes before view.
    EXPECT_EQ(Take(), (Log{"init:logic", "init:logic2", "init:view", "init:physics", "init:destroy"}));

    Frame(2);
    EXPECT_TRUE(Take().empty()) << "nothing ticks before StartSimulation";

    controller->StartSimulation();
    EXPECT_TRUE(Take().empty()) << "nothing ticks during StartSimulation";
    EXPECT_EQ(controller->GetSimulationResult().Score(), 0);

    struct Step
    {
        int fixedSteps;
        Log expected;
    };
    // With three fixed steps physics runs three times in a row, while the other groups still run
    // once.
    const Step steps[] = {
        {0, {"logic", "logic2", "view", "destroy"}},
        {1, {"physics", "logic", "logic2", "view", "destroy"}},
        {3, {"physics", "physics", "physics", "logic", "logic2", "view", "destroy"}},
    };
    for (const Step& step : steps)
    {
        Frame(step.fixedSteps);
        EXPECT_EQ(Take(), step.expected) << step.fixedSteps << " fixed steps";
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(EcsControllerTest, StopEndsBothLoopsWithoutDestroying)
{
    MakeController();
    controller->Initialize();
    controller->StartSimulation();
    Frame(1);
    Take();

    controller->StopSimulation();
    Frame(2);
    Frame(0);
    EXPECT_TRUE(Take().empty());
    // A loop ends when its phase resumes it after the stop, so the frames above must include both
    // a fixed step and an update.
    EXPECT_EQ(Tasks::PlayerLoop::PendingCount(), 0u) << "both loops finished";
    // Stopping leaves the world as it is; destroying the groups is left to Dispose.
    EXPECT_TRUE(controller->LevelWorld().IsAlive());
}

TEST_F(EcsControllerTest, DisposeStopsTheLoopsAndDestroysTheGroupsInOrder)
{
    MakeController();
    controller->Initialize();
    controller->StartSimulation();
    Frame(1);
    Take();

    controller->Dispose();
    EXPECT_EQ(Take(), (Log{"destroy:logic", "destroy:view", "destroy:physics", "destroy:destroy"}));
    // The groups are emptied, which is why a second Dispose has no system to call.
    EXPECT_EQ(controller->LogicSystems().Count(), 0u);
    controller->Dispose();
    EXPECT_TRUE(Take().empty()) << "a second Dispose does nothing";

    controller.reset();  // the loops still wait for their next phase; they must not touch the controller
    Frame(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(failures.empty());
}

// Fixed steps and frame updates run in separate loops, so an exception in one must be reported
// once and leave the other ticking.
TEST_F(EcsControllerTest, AFailingSystemEndsOnlyItsOwnLoop)
{
    struct Case
    {
        const char* name;
        bool failInLogic;
        // What is still logged per frame after the failure. If logic fails, view and destroy fall
        // silent too, since they share its loop.
        Log survivorRun;
    };
    const Case cases[] = {
        {"logic fails", true, {"physics"}},
        {"physics fails", false, {"logic", "view", "destroy"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        failures.clear();
        // Counted anew for each case; the system runs normally in the first frame and throws in
        // the second.
        int runs = 0;
        auto failOnSecondRun = [&runs](Ecs::World&)
        {
            if (++runs == 2)
            {
                throw std::runtime_error("system failed");
            }
        };
        MakeController(
            [&](TestEcsController& t)
            {
                auto& group = c.failInLogic ? t.LogicSystems() : t.PhysicsSystems();
                group.Add(std::make_unique<ProbeSystem>("failing", log, failOnSecondRun));
            });
        controller->Initialize();
        controller->StartSimulation();
        Frame(1);
        Take();

        Frame(1);  // the failing system throws in this frame
        ASSERT_EQ(failures.size(), 1u);
        // Passed on as the simulation's stop, with the reason.
        EXPECT_EQ(Message(failures[0]), "the simulation stopped: system failed");
        EXPECT_THROW(std::rethrow_exception(failures[0]), SimulationStopped);
        // Drops the log of the failing frame, which also holds the names logged before the throw.
        Take();

        Frame(1);
        EXPECT_EQ(Take(), c.survivorRun);
        Frame(1);
        EXPECT_EQ(Take(), c.survivorRun);
        // The ended loop is not resumed, so later frames add no second report.
        EXPECT_EQ(failures.size(), 1u);
        // The next case builds another controller in the same test, so this one and its waiting
        // work are removed now instead of in TearDown.
        controller.reset();
        Tasks::PlayerLoop::Clear();
    }
}

// An entity that carries an intent and a destroy mark lives until the destroy group runs at the
// end of its frame. Systems after its maker see it and those before it do not.
TEST_F(EcsControllerTest, MarkedIntentIsSeenByTheRestOfItsFrameAndGoneInTheNext)
{
    int frame = 0;
    std::vector<int> seen;  // per frame: before maker, after maker, view
    auto count = [&seen](Ecs::World& level)
    { seen.push_back(level.Filter<HitIntent>().End().GetEntitiesCount()); };
    controller = std::make_unique<TestEcsController>(
        context,
        [&](TestEcsController& c)
        {
            c.LogicSystems().Add(std::make_unique<ProbeSystem>("before", log, count));
            c.LogicSystems().Add(std::make_unique<ProbeSystem>(
                "maker", log,
                [&frame](Ecs::World& level)
                {
                    // Creates the entity in the first frame only, so the second frame can show
                    // that it is gone.
                    if (++frame == 1)
                    {
                        const int entity = level.NewEntity();
                        level.GetPool<HitIntent>().Add(entity) = HitIntent{3, 12};
                        // Marked for deletion at creation; it stays visible because the mark is
                        // acted on only by the destroy group.
                        level.GetPool<DestroyIntent>().Add(entity);
                    }
                }));
            c.LogicSystems().Add(std::make_unique<ProbeSystem>("after", log, count));
            c.ViewSystems().Add(std::make_unique<ProbeSystem>("view", log, count));
            c.DestroySystems().Add(std::make_unique<DeleteMarkedSystem>());
        });
    controller->Initialize();
    controller->StartSimulation();

    Frame(0);
    // In order: the system before the maker, the one after it, and the view group.
    EXPECT_EQ(seen, (std::vector{0, 1, 1}));
    seen.clear();
    Frame(1);
    EXPECT_EQ(seen, (std::vector{0, 0, 0}));
    EXPECT_EQ(controller->LevelWorld().GetEntitiesCount(), 0);
}
}  // namespace
}  // namespace Feature::Core

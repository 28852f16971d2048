/*
 * Checks the order and timing of what happens inside an engine frame. Recorder components,
 * recording subsystems, awaiting tasks and a tween push their names into the shared g_trace, and
 * the tests compare that list with the expected sequence. FrameLoopTest empties the trace before
 * each test, and frames run with chosen deltas instead of a clock. Other tests count fixed steps
 * per frame, read Time after known deltas, and repeat a seeded run to compare positions. The
 * subsystems live on the test's stack, so they leave the runtime before a test ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/HeadlessTest.h"
#include "tasks/Task.h"
#include "tasks/YieldAwaitable.h"
#include "tween/Tween.h"

namespace
{
std::vector<std::string> g_trace;

// Destroys its own object in LateUpdate, so a single frame takes it from Start to OnDestroy and
// the trace shows where end-of-frame destruction falls.
class Recorder : public Engine::Component
{
protected:
    void Start() override { g_trace.push_back("Start"); }
    void FixedUpdate() override { g_trace.push_back("FixedUpdate"); }
    void Update() override { g_trace.push_back("Update"); }
    void LateUpdate() override
    {
        g_trace.push_back("LateUpdate");
        Destroy(gameObject());
    }
    void OnDestroy() override { g_trace.push_back("OnDestroy"); }
};

class RecordingSubsystem : public Engine::ISubsystem
{
public:
    explicit RecordingSubsystem(std::string name) : _name(std::move(name)) {}
    void BeginFrame(float) override { g_trace.push_back(_name + ".BeginFrame"); }
    void FixedStep(float) override { g_trace.push_back(_name + ".FixedStep"); }
    void Update(float) override { g_trace.push_back(_name + ".Update"); }
    void LateUpdate(float) override { g_trace.push_back(_name + ".LateUpdate"); }
    void Render() override { g_trace.push_back(_name + ".Render"); }
    void EndFrame() override { g_trace.push_back(_name + ".EndFrame"); }

private:
    std::string _name;
};

// Suspends until the loop reaches the given timing, then adds its label to the trace. Only the
// pointer is kept across the wait, so the label must outlive the task; the callers pass string
// literals.
Tasks::Task<void> WaitFor(Tasks::PlayerLoopTiming timing, const char* label)
{
    co_await Tasks::Yield(timing);
    g_trace.push_back(label);
}

class FrameLoopTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        g_trace.clear();
        HeadlessTest::SetUp();
    }
};

TEST_F(FrameLoopTest, OneFrameRunsThePhasesInOrder)
{
    _frameDelta = 0.02f;  // exactly one fixed step
    RecordingSubsystem physics("physics"), animation("animation"), late("other");
    // Registered out of order on purpose: physics must still come first.
    runtime().AddSubsystem(&animation, Engine::SubsystemOrder::Animation);
    // Added without an order, which places it between Physics and Animation in each phase below.
    runtime().AddSubsystem(&late);
    runtime().AddSubsystem(&physics, Engine::SubsystemOrder::Physics);
    // Render hooks are skipped unless rendering is turned on, and the expected list has three of
    // them.
    runtime().SetRenderEnabled(true);

    Engine::GameObject::Create("recorder")->AddComponent<Recorder>();
    // Each task resumes at its own point: before the fixed steps, between Start and the
    // component's Update, and after its LateUpdate.
    WaitFor(Tasks::PlayerLoopTiming::FixedUpdate, "task.FixedUpdate").Forget();
    WaitFor(Tasks::PlayerLoopTiming::Update, "task.Update").Forget();
    WaitFor(Tasks::PlayerLoopTiming::LateUpdate, "task.LateUpdate").Forget();
    float tweened = 0.0f;
    Tweening::To(
        [&](float v)
        {
            tweened = v;
            g_trace.push_back("tween");
        },
        0.0f, 1.0f, 1.0f);
    g_trace.clear();  // the tween sets its start value at once

    RunFrames(1);

    // Within a phase the subsystems run physics, other, animation, whatever order they were added
    // in. The recorder's OnDestroy stands between Render and EndFrame, since its Destroy call in
    // LateUpdate is carried out at the end of the frame.
    const std::vector<std::string> expected = {
        "physics.BeginFrame",
        "other.BeginFrame",
        "animation.BeginFrame",
        "task.FixedUpdate",
        "physics.FixedStep",
        "other.FixedStep",
        "animation.FixedStep",
        "Start",
        "task.Update",
        "Update",
        "physics.Update",
        "other.Update",
        "animation.Update",
        "tween",
        "LateUpdate",
        "task.LateUpdate",
        "physics.LateUpdate",
        "other.LateUpdate",
        "animation.LateUpdate",
        "physics.Render",
        "other.Render",
        "animation.Render",
        "OnDestroy",
        "physics.EndFrame",
        "other.EndFrame",
        "animation.EndFrame",
    };
    // FixedUpdate of a component comes only after its Start, so it is absent from this first frame.
    EXPECT_EQ(g_trace, expected);
    // The runtime was given plain pointers to these locals and outlives the test body, so they
    // must be removed before they go out of scope.
    runtime().RemoveSubsystem(&physics);
    runtime().RemoveSubsystem(&animation);
    runtime().RemoveSubsystem(&late);
}

/// Removes another subsystem, or itself, from the runtime in its Update.
class RemovingSubsystem : public RecordingSubsystem
{
public:
    // A null gone means the subsystem removes itself.
    RemovingSubsystem(std::string name, Engine::Runtime& runtime, Engine::ISubsystem* gone)
        : RecordingSubsystem(std::move(name)), _runtime(runtime), _gone(gone)
    {
    }
    void Update(float dt) override
    {
        // Traced before the removal, so a subsystem that removes itself still shows up in Update.
        RecordingSubsystem::Update(dt);
        _runtime.RemoveSubsystem(_gone != nullptr ? _gone : this);
    }

private:
    Engine::Runtime& _runtime;
    Engine::ISubsystem* _gone;
};

// A subsystem removed by another's hook is not called in the rest of that hook, nor after it; the others
// go on being called, in order, in every hook.
TEST_F(FrameLoopTest, ASubsystemRemovedDuringAHookIsNotCalledAfterIt)
{
    RecordingSubsystem later("later"), last("last");
    // Runs first through its Physics order, so it removes later before later's Update is due. The
    // other three share the default order and run as they were added.
    RemovingSubsystem first("first", runtime(), &later);
    RemovingSubsystem self("self", runtime(), nullptr);
    runtime().AddSubsystem(&first, Engine::SubsystemOrder::Physics);
    runtime().AddSubsystem(&self);
    runtime().AddSubsystem(&later);
    runtime().AddSubsystem(&last);
    g_trace.clear();
    RunFrames(1);
    // Gives the names of the subsystems that got a hook, in call order: "later.BeginFrame" has 16
    // characters, and taking off 10 for the hook and 1 for the dot leaves "later". The dot in the
    // match keeps "Update" from also matching "LateUpdate".
    auto calls = [](const std::string& hook)
    {
        std::vector<std::string> names;
        for (const std::string& entry : g_trace)
            if (entry.ends_with("." + hook)) names.push_back(entry.substr(0, entry.size() - hook.size() - 1));
        return names;
    };
    EXPECT_EQ(calls("BeginFrame"), (std::vector<std::string>{"first", "self", "later", "last"}));
    EXPECT_EQ(calls("Update"), (std::vector<std::string>{"first", "self", "last"}));
    EXPECT_EQ(calls("LateUpdate"), (std::vector<std::string>{"first", "last"}));
    runtime().RemoveSubsystem(&first);
    runtime().RemoveSubsystem(&last);
}

TEST_F(FrameLoopTest, RenderHooksAreSkippedWhenRenderingIsOff)
{
    RecordingSubsystem renderer("renderer");
    runtime().AddSubsystem(&renderer, Engine::SubsystemOrder::Rendering);
    RunFrames(2);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "renderer.Render"), 0);
    // EndFrame still comes in both frames, which shows that the subsystem was registered and that
    // Render alone was left out.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "renderer.EndFrame"), 2);
    runtime().RemoveSubsystem(&renderer);
}

// A frame delta in seconds and the fixed steps expected in each successive frame; the list's
// length also sets how many frames run.
struct StepCase
{
    float delta;
    std::vector<int> stepsPerFrame;
};

class FixedStepCountTest : public HeadlessTest, public ::testing::WithParamInterface<StepCase>
{
};

// Time short of a whole 0.02 s step is kept for the next frame. With a delta of 0.05 the first
// frame runs 2 steps and keeps 0.01; the second then has 0.06, runs 3 and keeps nothing.
TEST_P(FixedStepCountTest, AccumulatorCarriesTheRemainder)
{
    const StepCase& c = GetParam();
    std::vector<int> steps;
    for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i)
    {
        runtime().Frame(c.delta);
        steps.push_back(runtime().lastFixedStepCount());
    }
    EXPECT_EQ(steps, c.stepsPerFrame);
    int total = 0;
    for (int s : steps) total += s;
    EXPECT_NEAR(Engine::Time::fixedTime(), total * 0.02, 1e-6);
}

// A delta of 0.01 is half a step, so a step runs in every second frame. The stall's third of a
// second holds 16.67 steps, of which 16 run.
INSTANTIATE_TEST_SUITE_P(Deltas, FixedStepCountTest,
                         ::testing::Values(StepCase{0.01f, {0, 1, 0, 1, 0, 1}}, StepCase{0.02f, {1, 1, 1, 1}},
                                           StepCase{0.05f, {2, 3, 2, 3}}, StepCase{0.0f, {0, 0}},
                                           // A stall is cut to Time::maximumDeltaTime() (1/3 s): 16 steps.
                                           StepCase{5.0f, {16}}));

TEST_F(FrameLoopTest, TimeAdvancesByTheFrameDeltaAndReadsTheStepDuringFixedUpdate)
{
    struct Probe : Engine::Component
    {
        float fixedDelta = 0.0f;
        // Inside a fixed step deltaTime() reads the step length, not the frame's delta.
        void FixedUpdate() override { fixedDelta = Engine::Time::deltaTime(); }
    };
    auto* probe = Engine::GameObject::Create("probe")->AddComponent<Probe>();
    _frameDelta = 0.05f;
    // The probe has not started when the first frame's fixed steps run, so it takes a later frame
    // to fill fixedDelta.
    RunFrames(3);
    EXPECT_EQ(Engine::Time::frameCount(), 3);
    EXPECT_NEAR(Engine::Time::timeAsDouble(), 0.15, 1e-6);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
}

// Objects that move by random amounts every frame: two runs with the same seed and deltas must match.
std::vector<float> SimulatedRun()
{
    struct Wanderer : Engine::Component
    {
        void Update() override
        {
            // Braces evaluate left to right, so x takes its random number before y in each run.
            transform()->Translate({Engine::Random::Range(-1.0f, 1.0f) * Engine::Time::deltaTime(),
                                    Engine::Random::Range(-1.0f, 1.0f) * Engine::Time::deltaTime(), 0.0f});
            // Spawning draws on the random stream as well, so the number of objects and the order
            // of their draws must repeat too.
            if (Engine::Random::Range(0, 10) == 0)
                Engine::GameObject::Create("spawn")->AddComponent<Wanderer>();
        }
    };
    std::vector<float> positions;
    // Lives for this call alone, so the second run begins with a new runtime instead of the state
    // the first one left.
    Engine::Runtime runtime;
    Engine::Random::InitState(7);
    Engine::GameObject::Create("first")->AddComponent<Wanderer>();
    for (int i = 0; i < 120; ++i) runtime.Frame(1.0f / 60.0f);
    for (auto* go : Engine::Scene::AllObjects())
    {
        positions.push_back(go->transform()->position().x);
        positions.push_back(go->transform()->position().y);
    }
    return positions;
}

TEST(FrameLoopDeterminismTest, SameSeedAndDeltasGiveTheSameRun)
{
    const auto first = SimulatedRun();
    const auto second = SimulatedRun();
    // There are two floats per object, so more than 2 means at least one wanderer was spawned and
    // the comparison covers more than the first object.
    EXPECT_GT(first.size(), 2u);
    EXPECT_EQ(first, second);
}

TEST(RuntimeTest, OnlyOneRuntimeAtATime)
{
    Engine::Runtime runtime;
    EXPECT_THROW(Engine::Runtime second, std::logic_error);
}
}  // namespace

/*
 * Steps a TimerHandler with chosen frame deltas and checks in which tick each callback runs, with
 * what argument, and when its entry leaves the lists. TimerRig owns the handler and a journal: the
 * callbacks it builds append a Call stamped with the current tick, and the tests compare that
 * journal with literal lists. The rules pinned here are that a timer fires only once its time left
 * is below zero, that finite timers run before periodic ones, and that removal waits for the start
 * of the next tick. The later tests drive the same handler through its own loop, which Run starts
 * and PlayerLoop or a Runtime resumes.
 */
#include "Common/Timer/TimerHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Timer/TimerDisposable.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tasks/PlayerLoop.h"

namespace
{
using Common::Timer::TimerDisposable;
using Common::Timer::TimerHandler;
using Common::Timer::Data::TimerId;
using Common::Timer::Data::TimerInfo;

// One callback call: the tick it happened in (1-based) and its argument (-1 for an end call).
struct Call
{
    int tick;
    std::string timer;
    float value;
    // Compares the floats exactly, so the deltas and periods in the tests are picked to give
    // overshoots without rounding error.
    bool operator==(const Call&) const = default;
};

// Lets a failed comparison print the journal entries in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Call& c)
{
    return out << "{tick " << c.tick << ", " << c.timer << ", " << c.value << "}";
}

// An initialised handler, a tick counter and the journal of callback calls.
struct TimerRig
{
    // AddTimer and Tick are used straight after construction, so the handler is initialised here.
    TimerRig() { timers.Initialize(); }
    ~TimerRig()
    {
        // The handler is disposed before the player loop is cleared. PlayerLoop is reached through
        // static functions, so work still waiting there would otherwise outlast this rig.
        timers.Dispose();
        Tasks::PlayerLoop::Clear();
    }

    std::function<void(float)> Periodic(const std::string& name)
    {
        // Captures the rig by pointer and reads tick when called, not when built, so the rig must
        // outlive each callback it hands out.
        return [this, name](float overshoot) { calls.push_back({tick, name, overshoot}); };
    }
    std::function<void()> End(const std::string& name)
    {
        // An end callback receives no argument; -1.0f marks it in the journal, apart from the
        // overshoots, which are above zero.
        return [this, name] { calls.push_back({tick, name, -1.0f}); };
    }
    void Tick(float dt)
    {
        // Counted up before the handler runs, so callbacks of the first tick record 1.
        ++tick;
        timers.Tick(dt);
    }
    // A request with a periodic and a finite part adds one entry to each list and therefore counts
    // as two.
    std::size_t Entries() const { return timers.FiniteTimerCount() + timers.PeriodicTimerCount(); }

    TimerHandler timers;
    std::vector<Call> calls;
    int tick = 0;
};

// The rig is a base class, so each test gets a new handler, an empty journal and its members
// without a prefix.
class TimerHandlerTest : public ::testing::Test, public TimerRig
{
};

TEST_F(TimerHandlerTest, IdsCountFromZeroPerRequestAndRestartOnInitialize)
{
    EXPECT_EQ(timers.AddTimer(TimerInfo(false, 0.0f, 1.0f, nullptr, nullptr)), TimerId(0));
    EXPECT_EQ(timers.AddTimer(TimerInfo(true, 0.5f, 1.0f, nullptr, nullptr)),
              TimerId(1));  // two entries, one id
    EXPECT_EQ(timers.AddTimer(TimerInfo::Periodic(0.5f, nullptr)), TimerId(2));
    // Ids 0 and 1 have a finite part, ids 1 and 2 a periodic one.
    EXPECT_EQ(timers.FiniteTimerCount(), 2u);
    EXPECT_EQ(timers.PeriodicTimerCount(), 2u);

    timers.RemoveTimer(TimerId(0));
    // The removal of id 0 is only carried out in a tick; running one shows that the next id is 3
    // even after the entry is gone.
    Tick(0.1f);
    EXPECT_EQ(timers.AddTimer(TimerInfo(false, 0.0f, 1.0f, nullptr, nullptr)), TimerId(3));  // never reused

    // Initialising again drops the entries that are left and starts the ids at 0.
    timers.Initialize();
    EXPECT_EQ(Entries(), 0u);
    EXPECT_EQ(timers.AddTimer(TimerInfo(false, 0.0f, 1.0f, nullptr, nullptr)), TimerId(0));
}

TEST_F(TimerHandlerTest, FiringAndRemovalTicks)
{
    struct Row
    {
        const char* name;
        // Takes the rig as an argument because the callbacks have to write to the journal of the
        // rig made for that row.
        std::function<TimerInfo(TimerRig&)> request;
        std::vector<float> deltas;
        std::vector<Call> calls;
        // Shows the delay of removal: a 1.0 timer on 0.25 ticks stands at zero after tick 4, fires
        // in tick 5 and still counts there, then is gone in tick 6.
        std::vector<std::size_t> entriesAfterTick;
    };
    const Row rows[] = {
        {"finite reaching exactly zero waits one more tick, is removed on the next",
         [](TimerRig& t) { return TimerInfo(false, 0.0f, 1.0f, nullptr, t.End("end")); },
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {{5, "end", -1.0f}},
         {1, 1, 1, 1, 1, 0, 0}},
        {"finite of zero range fires on the first tick that moves time",
         [](TimerRig& t) { return TimerInfo(false, 0.0f, 0.0f, nullptr, t.End("end")); },
         {0.0f, 0.0f, 0.1f, 0.1f},
         {{3, "end", -1.0f}},
         {1, 1, 1, 0}},
        {"a long frame calls a periodic timer once with the overshoot and restarts it at its period",
         [](TimerRig& t) { return TimerInfo::Periodic(1.0f, t.Periodic("tick")); },
         {2.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {{1, "tick", 1.5f}, {6, "tick", 0.25f}},
         {1, 1, 1, 1, 1, 1}},
        {"a periodic part ends with its finite part",
         [](TimerRig& t) { return TimerInfo(true, 0.5f, 1.0f, t.Periodic("tick"), t.End("end")); },
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {{3, "tick", 0.25f}, {5, "end", -1.0f}},
         {2, 2, 2, 2, 2, 0, 0, 0}},
        {"empty callbacks run silently",
         [](TimerRig&) { return TimerInfo(true, 0.1f, 0.2f, nullptr, nullptr); },
         {0.15f, 0.15f, 0.15f},
         {},
         {2, 2, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A rig for each row, separate from the fixture's, so ticks count from 1 and no timer
        // carries over.
        TimerRig t;
        t.timers.AddTimer(row.request(t));
        std::vector<std::size_t> entries;
        for (float dt : row.deltas)
        {
            t.Tick(dt);
            entries.push_back(t.Entries());
        }
        EXPECT_EQ(t.calls, row.calls);
        EXPECT_EQ(entries, row.entriesAfterTick);
    }
}

TEST_F(TimerHandlerTest, RemovalTakesEffectAtTheStartOfTheNextTick)
{
    const TimerId early = timers.AddTimer(TimerInfo(false, 0.0f, 0.5f, nullptr, End("early")));
    // The callback captures self by reference. It runs only inside a tick, when AddTimer has
    // already returned the id.
    const TimerId self =
        timers.AddTimer(TimerInfo(false, 0.0f, 0.5f, nullptr,
                                  [&]
                                  {
                                      End("self")();
                                      timers.RemoveTimer(self);  // on top of its own removal: no effect
                                  }));
    timers.AddTimer(TimerInfo(false, 0.0f, 0.5f, nullptr, End("late")));
    // Due on ticks 2 and 4: on tick 3 its time left is exactly zero.
    timers.AddTimer(TimerInfo::Periodic(0.3f, Periodic("kept")));

    // Leaves 0.25 on the finite timers and 0.05 on the periodic one, so the next tick of 0.3 takes
    // all of them below zero.
    Tick(0.25f);
    // Removed in the frame it would go below zero, before the tick: never called.
    timers.RemoveTimer(early);
    timers.RemoveTimer(TimerId(999));  // names no timer
    Tick(0.3f);
    Tick(0.3f);
    Tick(0.3f);

    // The overshoot on tick 2 is 0.3 - (0.3 - 0.25) = 0.25. The timer restarts at 0.3, reaches
    // zero on tick 3 and is 0.3 over on tick 4.
    EXPECT_EQ(calls, (std::vector<Call>{
                         {2, "self", -1.0f}, {2, "late", -1.0f}, {2, "kept", 0.25f}, {4, "kept", 0.3f}}));
    EXPECT_EQ(timers.FiniteTimerCount(), 0u);
    EXPECT_EQ(timers.PeriodicTimerCount(), 1u);
}

TEST_F(TimerHandlerTest, CallbacksAddAndRemoveTimersDuringATick)
{
    // Declared ahead of the first timer because that timer's callback refers to it; it gets its id
    // before the first tick.
    TimerId victim;
    timers.AddTimer(TimerInfo(
        false, 0.0f, 0.1f, nullptr,
        [&]
        {
            End("first")();
            // Enough new timers to move the lists while this callback runs.
            for (int i = 0; i < 20; ++i)
            {
                // Their range is zero, yet they do not fire in this tick: the finite pass leaves
                // out entries added while it runs.
                timers.AddTimer(TimerInfo(false, 0.0f, 0.0f, nullptr, End("added finite")));
            }
            // The periodic pass has not started yet, so this one is already due in this tick.
            timers.AddTimer(TimerInfo::Periodic(0.0f, Periodic("added periodic")));
            timers.RemoveTimer(victim);  // removal waits for the next tick: the victim still fires now
        }));
    victim = timers.AddTimer(TimerInfo(false, 0.0f, 0.1f, nullptr, End("victim")));
    timers.AddTimer(TimerInfo::Periodic(0.1f,
                                        [&](float overshoot)
                                        {
                                            Periodic("periodic")(overshoot);
                                            timers.AddTimer(
                                                TimerInfo::Periodic(0.0f, Periodic("added by periodic")));
                                        }));

    Tick(0.2f);
    // The timer added by the periodic callback is missing here, since an entry added during the
    // periodic pass waits for the next tick.
    std::vector<Call> expected{
        {1, "first", -1.0f}, {1, "victim", -1.0f}, {1, "periodic", 0.1f}, {1, "added periodic", 0.2f}};
    ASSERT_EQ(calls, expected);

    calls.clear();
    Tick(0.2f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Call{2, "added finite", -1.0f}), 20);
    // The periodic callback adds another such timer in tick 2 as well, but that one is not due
    // before tick 3, so the count stays at one.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Call{2, "added by periodic", 0.2f}), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Call{2, "victim", -1.0f}), 0);
}

TEST_F(TimerHandlerTest, RunTicksAtOnceAndEveryUpdateUntilDisposed)
{
    // A negative period is due on every tick, whatever the frame delta: it counts ticks.
    int ticks = 0;
    timers.AddTimer(TimerInfo::Periodic(-1.0f, [&](float) { ++ticks; }));

    timers.Run();
    // Run makes the first tick itself, before any player loop phase.
    EXPECT_EQ(ticks, 1);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::FixedUpdate);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::LateUpdate);
    EXPECT_EQ(ticks, 1);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    EXPECT_EQ(ticks, 3);

    timers.Dispose();
    // Updates after Dispose let the waiting loop end, which the pending count of zero below
    // confirms.
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Tasks::PlayerLoop::PendingCount(), 0u);
}

TEST_F(TimerHandlerTest, LoopOutlivingItsHandlerEndsQuietly)
{
    // Lives outside the inner block because the callback refers to it and the loop is resumed
    // after the handler is gone.
    int ticks = 0;
    {
        TimerHandler local;
        local.Initialize();
        local.AddTimer(TimerInfo::Periodic(-1.0f, [&](float) { ++ticks; }));
        local.Run();
        // Destroyed without Dispose while the loop waits for the next update.
    }
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Tasks::PlayerLoop::PendingCount(), 0u);
}

TEST_F(TimerHandlerTest, ReinitializingEndsTheEarlierLoopAndRunNeedsInitialize)
{
    int ticks = 0;
    timers.AddTimer(TimerInfo::Periodic(-1.0f, [&](float) { ++ticks; }));
    timers.Run();
    timers.Initialize();
    timers.AddTimer(TimerInfo::Periodic(-1.0f, [&](float) { ++ticks; }));
    timers.Run();
    // One tick from each Run; the second Initialize dropped the first timer, so nothing was
    // counted twice.
    ASSERT_EQ(ticks, 2);
    Tasks::PlayerLoop::Run(Tasks::PlayerLoopTiming::Update);
    // A surviving earlier loop would tick the new timer too and give 4.
    EXPECT_EQ(ticks, 3);  // one loop ticks, not two

    TimerHandler fresh;
    EXPECT_THROW(fresh.Run(), std::logic_error);
}

TEST_F(TimerHandlerTest, TimerDisposableStopsItsTimer)
{
    const TimerId id = timers.AddTimer(TimerInfo::Periodic(0.1f, Periodic("tick")));
    timers.AddTimer(TimerInfo::Periodic(0.1f, Periodic("other")));
    TimerDisposable disposable(timers, id);
    disposable.Dispose();
    // Both timers would be due, but the removal is applied at the start of this tick, before any
    // callback.
    Tick(0.2f);
    EXPECT_EQ(calls, (std::vector<Call>{{1, "other", 0.1f}}));
}

// The loop inside the real frame loop: it ticks once per frame with the scaled frame delta.
TEST(TimerHandlerInRuntimeTest, TicksWithTheScaledFrameDelta)
{
    struct Row
    {
        float timeScale;
        int firingFrame;  // 1.0 s timer on 0.25 s frames
    };
    // Each frame takes 0.25 times the scale off 1.0: at 0.5 that is 0.125, so zero is reached on
    // frame 8 and passed on frame 9.
    for (const Row row : {Row{1.0f, 5}, Row{0.5f, 9}, Row{2.0f, 3}})
    {
        SCOPED_TRACE(row.timeScale);
        Engine::Runtime runtime;
        Engine::Time::SetTimeScale(row.timeScale);
        TimerHandler timers;
        timers.Initialize();
        int firedOn = 0;
        timers.AddTimer(TimerInfo(false, 0.0f, 1.0f, nullptr,
                                  [&] { firedOn = static_cast<int>(Engine::Time::frameCount()); }));
        timers.Run();  // first tick before any frame: no time has passed
        // Twelve frames are more than the slowest row needs; if the timer never fires, firedOn
        // stays 0 and the check below fails.
        for (int frame = 0; frame < 12 && firedOn == 0; ++frame)
        {
            runtime.Frame(0.25f);
        }
        EXPECT_EQ(firedOn, row.firingFrame);
        timers.Dispose();
    }
}
}  // namespace

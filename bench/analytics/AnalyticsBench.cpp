// Cost of the analytics event pipeline: an event sent at once (and the heap allocations it makes once the
// reused buffers have grown), and the persisted pending queue (enqueue + store, release + store).

#include "AllocationCounter.h"
#include "AnalyticsModule/AnalyticsModule.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/Queue/TrackEventCacheDataQueue.h"
#include "AnalyticsModule/Trackers/NoUserDataScriptableTracker.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace
{
using namespace Orvane::Analytics;

// Raise passes events on to the inherited TrackEvent, giving the benchmarks one call from outside
// the class, with the endpoint the same for each event.
class BenchTracker : public NoUserDataScriptableTracker
{
public:
    void Raise(const std::string& name, const ObjectMap& data)
    {
        TrackEvent(name, &data, ETrackingEndpoint::AMPLITUDE);
    }
};

/// A module running headless, with a data directory of its own.
class ModuleWorld
{
public:
    // Order matters here: the directory is emptied and the settings opened before Initialize, and
    // BenchTracker is registered before the settings loader, which looks it up by name.
    // parametersReceived decides whether install parameters are already stored at that point, and
    // so whether events are sent at once or wait in the queue.
    explicit ModuleWorld(bool parametersReceived)
    {
        Engine::Debug::SetStderrEnabled(false);
        // The process id keeps two runs at the same time apart. Worlds in one process share this
        // path, so one must be destroyed before the next is built.
        m_directory = std::filesystem::temp_directory_path() / ("kk-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_directory);
        std::filesystem::create_directories(m_directory);
        Engine::Application::SetDataPath(m_directory);
        Engine::PlayerPrefs::Open(m_directory);
        TrackerRegistry::Register("BenchTracker", [] { return std::make_shared<BenchTracker>(); });
        AnalyticsModuleSettings::SetLoader(
            []
            {
                auto settings = std::make_shared<AnalyticsModuleSettings>();
                // Far more than the ten short frames below can use up, so the wait for install
                // parameters does not run out while a benchmark measures the queue.
                settings->maxWaitForInstallParameters = 1e6f;
                settings->trackers = {TrackerRegistry::Get("AnalyticsModuleTracker"),
                                      TrackerRegistry::Get("BenchTracker")};
                return settings;
            });
        // The coroutine awaits nothing and returns a fixed id, so no platform service takes part
        // in the timing.
        AnalyticsModule::SetAdvertisingIdentifierSource([]() -> Tasks::Task<std::string>
                                                        { co_return "bench-ad-id"; });
        if (parametersReceived)
        {
            // Written before Initialize so that the module starts with parameters on record. The
            // adjacent raw literals join into one JSON text, so a edit must keep the commas at the
            // seams.
            Engine::PlayerPrefs::SetString(
                InstallParameters::PLAYER_PREFS_KEY,
                R"({"playerPrefsKey":"Analytics_InstallParameters","m_adjustInit":{"adid":"a1","network":"Instagram Installs",)"
                R"("adgroup":"g","campaign":"c","creative":"cr","clickLabel":"","trackerName":"t","trackerToken":"tt",)"
                R"("costType":"CPI","costAmount":0.3,"costCurrency":"USD","m_suffix":"init","m_haveCost":true},)"
                R"("m_adjustAct":{"adid":"a1","network":"Instagram Installs","m_suffix":"act"},"m_haveBeenReceived":true})");
        }
        // The task is kept in a member so that it outlives this constructor. Ten frames of 1/60 s,
        // about 0.17 s of engine time, let the start-up work advance before anything is measured.
        m_initialization = AnalyticsModule::Initialize();
        for (int i = 0; i < 10; ++i) m_runtime.Frame(1.0f / 60.0f);
        // The cast is unchecked and relies on the factory registered above under the same name.
        // The pointer does not own the tracker.
        tracker = static_cast<BenchTracker*>(TrackerRegistry::Get("BenchTracker").get());
    }

    // Shutdown is called by hand because m_runtime's own destructor runs only after this body,
    // when the settings are closed and the directory is gone. The settings in turn are closed
    // before their directory is removed.
    ~ModuleWorld()
    {
        AnalyticsModuleSettings::SetLoader(nullptr);
        m_runtime.Shutdown();
        Engine::PlayerPrefs::Close();
        std::filesystem::remove_all(m_directory);
    }

    BenchTracker* tracker = nullptr;

private:
    // Declared first and therefore destroyed last, after the initialization task.
    Engine::Runtime m_runtime;
    std::filesystem::path m_directory;
    Tasks::Task<void> m_initialization;
};

// One value each of integer, string, floating-point and boolean type, so an event passes through
// the handling of all four.
ObjectMap EventData()
{
    ObjectMap data;
    data.Add("level", std::int32_t{12});
    data.Add("result", std::string("victory_with_all_items"));
    data.Add("duration", 93.25);
    data.Add("first_try", true);
    return data;
}

void BM_TrackEventSentAtOnce(benchmark::State& state)
{
    ModuleWorld world(true);
    const std::string name = "LEVEL_COMPLETED_BENCHMARK";
    const ObjectMap data = EventData();
    for (int i = 0; i < 100; ++i) world.tracker->Raise(name, data);  // let the reused buffers grow

    // Counting starts after the warm-up and stops right after the loop, so building the world and
    // growing the buffers stay out of the figure. 3000 allocations over 1000 iterations would read
    // as 3 per event.
    Diagnostics::AllocationCounter::Start();
    for (auto _ : state) world.tracker->Raise(name, data);
    state.counters["allocs_per_event"] =
        benchmark::Counter(static_cast<double>(Diagnostics::AllocationCounter::Stop()) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());

    // For comparison: the player-settings write of the session record that every tracked event makes.
    const std::string record = Engine::PlayerPrefs::GetString("AnalyticsModule_User_Data");
    // The record was read before counting starts, so only the write is counted. The same text is
    // put back, and as this is a single write the count needs no division.
    Diagnostics::AllocationCounter::Start();
    Engine::PlayerPrefs::SetString("AnalyticsModule_User_Data", record);
    state.counters["allocs_per_settings_write"] =
        benchmark::Counter(static_cast<double>(Diagnostics::AllocationCounter::Stop()));
}
BENCHMARK(BM_TrackEventSentAtOnce);

// Without stored install parameters the events wait, and no frame runs inside the loop to drain
// them, so later iterations work on a longer queue than earlier ones.
void BM_EventQueuedThroughModule(benchmark::State& state)
{
    ModuleWorld world(false);
    const std::string name = "LEVEL_COMPLETED_BENCHMARK";
    const ObjectMap data = EventData();
    for (auto _ : state) world.tracker->Raise(name, data);
    state.SetItemsProcessed(state.iterations());
}
// The queue grows with every iteration: keep the run short so its length stays near the hundreds.
BENCHMARK(BM_EventQueuedThroughModule)->Iterations(200);

/// Enqueue + store with `range(0)` events already waiting; the queue length is kept constant.
void BM_QueueEnqueueAndSave(benchmark::State& state)
{
    // Not used by name below, but its constructor sets the data path and opens the settings, and
    // it must outlive the queue.
    ModuleWorld world(false);
    ObjectMap data = EventData();
    ObjectMap user;
    for (int i = 0; i < 20; ++i) user.Add("user_key_" + std::to_string(i), std::string("some user value"));
    TrackEventCacheDataQueue queue;
    for (int i = 0; i < state.range(0); ++i)
        queue.Enqueue("WAITING", &data, &user, ETrackingEndpoint::AMPLITUDE);
    for (auto _ : state)
    {
        queue.Enqueue("LEVEL_COMPLETED", &data, &user, ETrackingEndpoint::AMPLITUDE);
        queue.Save();
        // Taking one record off with the clock stopped restores the length. With an argument of
        // 10, each timed pass goes from 10 to 11 events and stores 11.
        state.PauseTiming();
        queue.Dequeue();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueEnqueueAndSave)->Arg(0)->Arg(10)->Arg(100);

/// Release + store (what each frame does while the queue drains), at a constant queue length.
void BM_QueueReleaseAndSave(benchmark::State& state)
{
    ModuleWorld world(false);
    ObjectMap data = EventData();
    ObjectMap user;
    for (int i = 0; i < 20; ++i) user.Add("user_key_" + std::to_string(i), std::string("some user value"));
    TrackEventCacheDataQueue queue;
    // The <= queues one event more than the argument. With 10, eleven wait, the timed Dequeue
    // leaves ten to store, and the untimed Enqueue brings back the eleventh; with 0 there is still
    // one to release.
    for (int i = 0; i <= state.range(0); ++i)
        queue.Enqueue("WAITING", &data, &user, ETrackingEndpoint::AMPLITUDE);
    // Declared outside the loop so that the same two maps are filled again in each iteration.
    ObjectMap eventBack;
    ObjectMap userBack;
    for (auto _ : state)
    {
        // The record is held by reference, so both maps are read out of it before the queue is
        // saved or refilled.
        const auto& record = queue.Dequeue();
        record.GetEventData(eventBack);
        record.GetUserData(userBack);
        queue.Save();
        state.PauseTiming();
        queue.Enqueue("WAITING", &data, &user, ETrackingEndpoint::AMPLITUDE);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueReleaseAndSave)->Arg(0)->Arg(10)->Arg(100);
}  // namespace

BENCHMARK_MAIN();

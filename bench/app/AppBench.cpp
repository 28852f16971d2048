// The whole game headless on a fixed frame time, played by the automatic player: how much game time a
// second of the machine buys, how much memory it takes, and how far the player gets before the hero falls.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_video.h>
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/Debug.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Time.h"

namespace
{
constexpr float FrameDelta = 1.0f / 60.0f;

/// A settings folder of its own, removed afterwards.
struct DataDir
{
    DataDir()
    {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("kk-bench-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~DataDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::unique_ptr<App::Session> StartGame(const DataDir& data, std::uint32_t seed, std::ostream& err,
                                        const std::optional<std::filesystem::path>& trace = std::nullopt,
                                        bool window = false)
{
    App::Options options;
    options.headless = !window;
    options.seed = seed;
    options.dataDir = data.path;
    options.trace = trace;
    auto session = std::make_unique<App::Session>(options);
    if (session->Start(window, true, err)) return nullptr;
    return session;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// The argument's seconds of game time per iteration (three minutes is the headless show; ten fill the
/// backpack further). Timed from the first frame of play: start-up (reading and drawing the sprites,
/// opening the settings) and shutdown are left out.
void Autoplay(benchmark::State& state, bool traced)
{
    Engine::Debug::SetStderrEnabled(false);
    const int frames = static_cast<int>(static_cast<float>(state.range(0)) / FrameDelta);
    double simulated = 0.0;
    double traceBytes = 0.0;
    double items = 0.0;
    int mostItems = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        DataDir data;
        std::ostringstream err;
        const std::filesystem::path trace = data.path / "trace.jsonl";
        auto session = StartGame(data, 7, err, traced ? std::optional(trace) : std::nullopt);
        if (!session)
        {
            state.SkipWithError(err.str().c_str());
            return;
        }
        // Until the game's first simulation frame.
        while (session->watcher().simulationRuns() == 0 && Engine::Time::frameCount() < 600)
            session->Frame(FrameDelta, err);
        const double startTime = Engine::Time::timeAsDouble();
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame)
        {
            if (session->Frame(FrameDelta, err))
            {
                state.SkipWithError(err.str().c_str());
                return;
            }
            items += session->watcher().items();
            mostItems = std::max(mostItems, session->watcher().items());
        }
        simulated += Engine::Time::timeAsDouble() - startTime;
        session.reset();  // closes the trace: its last writes are part of its cost
        state.PauseTiming();
        if (traced) traceBytes += static_cast<double>(std::filesystem::file_size(trace));
        state.ResumeTiming();
    }
    if (traced) state.counters["trace_MB"] = traceBytes / 1e6 / static_cast<double>(state.iterations());
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["mean_items"] =
        items / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
    state.counters["max_items"] = mostItems;
    state.counters["peak_MB"] = PeakMegabytes();
}
void BM_Autoplay(benchmark::State& state)
{
    Autoplay(state, false);
}
BENCHMARK(BM_Autoplay)->Arg(180)->Arg(600)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

/// The same with --trace: its cost is the ratio of the two rows of the same length, its size trace_MB.
void BM_AutoplayTraced(benchmark::State& state)
{
    Autoplay(state, true);
}
BENCHMARK(BM_AutoplayTraced)->Arg(600)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

/// Frames of the game in a window on SDL's software renderer (what a virtual display or a machine without
/// a graphics driver gets), played by the automatic player for the argument's seconds of game time at a
/// fixed 1/60 s: the work of a frame, simulation and drawing, without waiting for the clock. Needs a
/// display (run under Xvfb); skipped without one. resizedWidth > 0: the window is made that wide first, so
/// that the Screen is letterboxed in it.
void WindowFrames(benchmark::State& state, int resizedWidth)
{
    Engine::Debug::SetStderrEnabled(false);
    if (std::getenv("DISPLAY") == nullptr)
    {
        state.SkipWithError("no DISPLAY: run under Xvfb");
        return;
    }
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    const int frames = static_cast<int>(static_cast<float>(state.range(0)) / FrameDelta);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames) * 2);
    double reusedPerFrame = 0.0, keptMegabytes = 0.0;
    for (auto _ : state)
    {
        DataDir data;
        std::ostringstream err;
        auto session = StartGame(data, 7, err, std::nullopt, true);
        if (!session)
        {
            state.SkipWithError(err.str().c_str());
            return;
        }
        const auto* renderer = dynamic_cast<const Engine::SdlRenderer*>(Engine::IRenderer::Current());
        if (resizedWidth > 0 && renderer != nullptr && renderer->window() != nullptr)
            SDL_SetWindowSize(renderer->window(), resizedWidth, 960);
        while (session->watcher().simulationRuns() == 0 && Engine::Time::frameCount() < 600)
            session->Frame(FrameDelta, err);
        for (int frame = 0; frame < frames; ++frame)
        {
            const auto start = std::chrono::steady_clock::now();
            if (session->Frame(FrameDelta, err))
            {
                state.SkipWithError(err.str().c_str());
                return;
            }
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        if (renderer != nullptr)
        {
            // How much of the frame the software renderer's kept images served.
            const Engine::SoftwareDrawCache& draws = renderer->softwareDraws();
            reusedPerFrame = static_cast<double>(draws.reusedDraws()) / static_cast<double>(frames);
            keptMegabytes = static_cast<double>(draws.imageBytes()) / (1024.0 * 1024.0);
        }
        session.reset();
    }
    std::sort(times.begin(), times.end());
    auto percentile = [&times](double p)
    {
        return times[std::min(times.size() - 1,
                              static_cast<std::size_t>(p * static_cast<double>(times.size())))];
    };
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p95_ms"] = percentile(0.95);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["reused_draws_per_frame"] = reusedPerFrame;
    state.counters["kept_MB"] = keptMegabytes;
}
void BM_WindowFrame(benchmark::State& state)
{
    WindowFrames(state, 0);
}
BENCHMARK(BM_WindowFrame)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// The same in a window made wider than the Screen's shape: the Screen is drawn letterboxed.
void BM_LetterboxedWindowFrame(benchmark::State& state)
{
    WindowFrames(state, 720);
}
BENCHMARK(BM_LetterboxedWindowFrame)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// One seed per run: the wave the hero first falls in (0: still standing after 20 minutes of game time).
void BM_FirstDeathWave(benchmark::State& state)
{
    Engine::Debug::SetStderrEnabled(false);
    const int limit = static_cast<int>(1200.0f / FrameDelta);
    int wave = 0;
    for (auto _ : state)
    {
        DataDir data;
        std::ostringstream err;
        auto session = StartGame(data, static_cast<std::uint32_t>(state.range(0)), err);
        if (!session)
        {
            state.SkipWithError(err.str().c_str());
            return;
        }
        for (int frame = 0; frame < limit && session->watcher().firstDeathWave() == 0; ++frame)
        {
            if (session->Frame(FrameDelta, err))
            {
                state.SkipWithError(err.str().c_str());
                return;
            }
        }
        wave = session->watcher().firstDeathWave();
        session.reset();
    }
    state.counters["first_death_wave"] = wave;
}
BENCHMARK(BM_FirstDeathWave)->DenseRange(1, 50)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();

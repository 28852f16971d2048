#include "HeadlessDriver.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "Session.h"
#include "StopSignals.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace App
{
ExitCode HeadlessDriver::Run(const Options& options, std::ostream& out, std::ostream& err)
{
    const float dt = options.dt.value_or(DefaultDelta);
    // A run without a length is the automatic player's show of the game, with a report; an automatic
    // player given a length reports too, so tuning runs can be measured.
    const bool report = !options.frames || options.autoplay;
    // The small slack keeps 180 s at 1/60 s from becoming one frame more through rounding.
    const int frames = options.frames.value_or(static_cast<int>(std::ceil(DefaultSeconds / dt - 1e-4)));

    if (options.screenshot && options.screenshotFrame && *options.screenshotFrame > frames)
    {
        err << "knapsack-knight: --screenshot-frame " << *options.screenshotFrame
            << " is after the last frame (" << frames << ")\n";
        return ExitCode::Usage;
    }

    // stderr belongs to the process: what the report turns off below is turned back on when this run ends,
    // after its session, so a later run in the same process logs as usual.
    struct StderrRestore
    {
        bool enabled = Engine::Debug::stderrEnabled();
        ~StderrRestore() { Engine::Debug::SetStderrEnabled(enabled); }
    } stderrRestore;
    // An interrupt ends the run after the frame under way, with its trace closed whole.
    StopSignals stopSignals;
    Session session(options);
    if (auto failed = session.Start(false, options.autoplay || report, err)) return *failed;
    GameWatcher& watcher = session.watcher();
    if (report)
    {
        // The report is the output; the engine's log goes only to --log, if given.
        Engine::Debug::SetStderrEnabled(false);
        watcher.onWave = [&out](const WaveLine& line)
        {
            out << fmt::format("game {} wave {}: hero {}/{} hp; items: {}\n", line.game, line.wave,
                               line.heroHp, line.heroMaxHp, line.items.empty() ? "none" : line.items);
        };
    }
    int frame = 1;
    for (; frame <= frames && !session.quitRequested() && stopSignals.caught() == 0; ++frame)
    {
        if (auto failed = session.Frame(dt, err)) return *failed;
        if (options.screenshot && options.screenshotFrame && *options.screenshotFrame == frame)
            if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
    }
    if (stopSignals.caught() != 0)
    {
        (void)session.Finish(err);  // a trace that cannot be closed says so
        stopSignals.EndProcess();
    }
    if (options.screenshot && !options.screenshotFrame)
        if (auto failed = session.Screenshot(*options.screenshot, err)) return *failed;
    if (auto failed = session.Finish(err)) return *failed;
    if (report)
    {
        const AutoPlayer* player = watcher.autoPlayer();
        out << fmt::format(
            "summary: {:.1f} s of game time, {} frames, {} simulation frames; best wave {}, deaths {}{}, "
            "items {}; "
            "merges {}, throws {}, new games {}\n",
            Engine::Time::timeAsDouble(), Engine::Time::frameCount(), watcher.simulationRuns(),
            watcher.bestWave(), watcher.deaths(),
            watcher.firstDeathWave() > 0 ? fmt::format(" (first in wave {})", watcher.firstDeathWave()) : "",
            watcher.items(), player ? player->merges() : 0, player ? player->throws() : 0,
            player ? player->restarts() : 0);
    }
    return ExitCode::Done;
}
}  // namespace App

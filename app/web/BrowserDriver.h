#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "CommandLine.h"
#include "Session.h"
#include "web/BrowserPageEvents.h"
#include "web/BrowserScreen.h"
#include "web/BrowserStorage.h"

namespace App
{
/// Runs the game in a browser page: the canvas fills the page at the device's pixel density with the phone
/// screen letterboxed, one frame per animation frame of the browser (never a loop of its own), on the real
/// clock unless --dt is given, with the page's touches and mouse as the fingers. A hidden tab stops getting
/// frames and counts as a minimised window. With --trace, the last simulation frame's trace line is kept
/// for the page (kk_last_trace) instead of being written to a file.
class BrowserDriver
{
public:
    /// Longest frame time fed to the loop, seconds: a tab shown again after a while does not leap ahead.
    static constexpr float MaxDelta = 0.1f;

    /// Starts the game and hands the frames to the browser; returns at once. Returns an exit code when
    /// the game could not start (the reason written to err).
    static std::optional<ExitCode> Start(Options options, std::ostream& err);

    /// The driver running now, or nullptr.
    static BrowserDriver* Current();

    std::string_view lastTraceLine() const { return _session->watcher().lastTraceLine(); }
    std::int64_t simulationFrames() const { return _session->watcher().simulationRuns(); }
    /// Engine frames run, and the wall-clock seconds spent inside them (not waiting for the browser).
    int frames() const { return _frame; }
    double workSeconds() const { return _workSeconds; }

private:
    explicit BrowserDriver(const Options& options);
    void Frame();
    void Stop(ExitCode code);
    static void OnAnimationFrame(void* self);

    Options _options;
    Web::BrowserStorage _storage;
    std::unique_ptr<Session> _session;
    /// Made once the window exists: SDL drops every page callback when it remakes its window.
    std::unique_ptr<Web::BrowserPageEvents> _pageEvents;
    std::unique_ptr<Web::BrowserScreen> _screen;
    std::chrono::steady_clock::time_point _last;
    bool _firstSimulationFrameSeen = false;
    int _frame = 0;
    double _workSeconds = 0.0;
};
}  // namespace App

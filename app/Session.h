#pragma once

#include <exception>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GameWatcher.h"
#include "TraceWriter.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Rendering/SdlRenderer.h"

struct SDL_Window;

namespace Engine
{
class AudioMixer;
class FileLogSink;
class IRenderer;
class Runtime;
class SdlEventPump;
}  // namespace Engine

namespace App
{
/// One run of the game for a driver: the frame loop, the settings, the renderer, the game started through
/// its entry component, and the watcher that traces, replays and plays it. The driver calls Frame until it
/// is done; destroying the session shuts the runtime down (settings saved).
class Session
{
public:
    explicit Session(const Options& options);
    /// window: how the window is made when Start asks for one (its size, pixel density, vsync).
    Session(const Options& options, const Engine::SdlRenderer::Settings& window);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Reads every file named on the command line, then opens the settings and starts the game, so that a
    /// bad file leaves the data directory untouched. window: draw into a window and read the mouse;
    /// otherwise draw off-screen only when a screenshot is asked for. autoplay: let the automatic player
    /// play. Returns an exit code on failure (the reason written to err).
    std::optional<ExitCode> Start(bool window, bool autoplay, std::ostream& err);

    /// Runs one frame. Returns an exit code when the run must end: a file could not be used, the simulation
    /// stopped, or a frame failed (the reason written to err and kept in failureMessage).
    std::optional<ExitCode> Frame(float deltaSeconds, std::ostream& err);
    const std::string& failureMessage() const { return _failureMessage; }
    /// The renderer's window, nullptr without one.
    SDL_Window* window() const;

    /// Ends the run's outputs: the rest of the trace is written and the file closed. BadFile (reason
    /// written to err) when that fails; the driver calls it before reporting the run as done.
    std::optional<ExitCode> Finish(std::ostream& err);

    /// Writes a PNG of the scene as it stands; BadFile (reason written to err) when it cannot.
    std::optional<ExitCode> Screenshot(const std::filesystem::path& file, std::ostream& err);

    bool quitRequested() const;
    Engine::Runtime& runtime() { return *_runtime; }
    GameWatcher& watcher() { return *_watcher; }

private:
    Options _options;
    Engine::SdlRenderer::Settings _window;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::FileLogSink> _logSink;
    std::unique_ptr<Engine::IRenderer> _renderer;
    std::unique_ptr<Engine::SdlEventPump> _events;
    std::unique_ptr<Engine::AudioMixer> _mixer;
    std::unique_ptr<GameWatcher> _watcher;
    std::unique_ptr<TraceWriter> _trace;
    std::ofstream _soundLog;
    /// Held from the start of the game to the end of the run: one run per data directory.
    Engine::DataDirectoryLock _dataLock;
    /// The first failure that ends the run: a file that a task reported and nobody awaited, a simulation
    /// loop that stopped, anything that escaped a frame.
    std::exception_ptr _fatalFailure;
    std::string _failureMessage;
    bool _settingsOpen = false;
    bool _loaderReplaced = false;
};
}  // namespace App

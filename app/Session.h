#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "tasks/Task.h"

namespace Engine
{
class IRenderer;
class Runtime;
class SdlEventPump;
}  // namespace Engine

namespace App
{
/// One run of the game for a driver: the frame loop, the settings, the renderer and the first scene.
/// The driver calls Frame until it is done; destroying the session shuts the runtime down (settings saved).
class Session
{
public:
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Opens the settings and starts loading the scene. window: draw into a window and read the mouse;
    /// otherwise draw off-screen only when a screenshot is asked for. Returns an exit code on failure (the
    /// reason written to err).
    std::optional<ExitCode> Start(bool window, std::ostream& err);

    /// Runs one frame. Returns an exit code when the run must end: a scene file could not be used.
    std::optional<ExitCode> Frame(float deltaSeconds, std::ostream& err);

    /// Writes a PNG of the scene as it stands; BadFile (reason written to err) when it cannot.
    std::optional<ExitCode> Screenshot(const std::filesystem::path& file, std::ostream& err);

    bool quitRequested() const;
    Engine::Runtime& runtime() { return *_runtime; }

private:
    Options _options;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::IRenderer> _renderer;
    std::unique_ptr<Engine::SdlEventPump> _events;
    Tasks::Task<void> _loading;
    bool _settingsOpen = false;
};
}  // namespace App

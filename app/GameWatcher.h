#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "AutoPlayer.h"
#include "InputScript.h"
#include "JsonLine.h"
#include "TraceWriter.h"
#include "engine/Event.h"

namespace Ecs
{
class World;
}  // namespace Ecs
namespace Engine
{
class Camera;
}  // namespace Engine

namespace App
{
/// What one wave looked like when it began, for the headless report.
struct WaveLine
{
    int game = 1;  ///< games played in this run so far, from 1
    int wave = 0;  ///< as the player counts, from 1
    int heroHp = 0;
    int heroMaxHp = 0;
    /// "Sword 1:2 2:1, Shield 1:1": items by kind, then level:count.
    std::string items;
};

/// Watches the running simulation after each of its view passes: counts the logic runs, writes the trace,
/// plays the scripted touches of the next run, lets the automatic player move, and notes waves, deaths and
/// new games. Attached from construction to destruction.
class GameWatcher
{
public:
    GameWatcher();
    ~GameWatcher();
    GameWatcher(const GameWatcher&) = delete;
    GameWatcher& operator=(const GameWatcher&) = delete;

    /// Writes one line per simulation frame to the trace (not owned; must outlive the watcher).
    void SetTrace(TraceWriter* trace) { _trace = trace; }
    /// Keeps the trace line of the newest simulation frame for lastTraceLine (a browser page asks for it
    /// instead of a file).
    void KeepLastTraceLine(bool keep) { _keepLastTraceLine = keep; }
    /// The newest simulation frame's trace line; empty unless kept, or before the first frame.
    std::string_view lastTraceLine() const
    {
        return _keepLastTraceLine ? std::string_view(_line.text()) : "";
    }
    void SetInput(InputScript script) { _input = std::move(script); }
    void SetAutoPlayer(std::unique_ptr<AutoPlayer> player) { _autoPlayer = std::move(player); }
    /// Called when a wave begins.
    std::function<void(const WaveLine&)> onWave;

    /// Every engine frame, before it runs (frame is the number it will have).
    void BeforeFrame(std::int64_t frame);

    /// The gameplay camera, once the game has one.
    static Engine::Camera* FindGameplayCamera();

    std::int64_t simulationRuns() const { return _simRuns; }
    int deaths() const { return _deaths; }
    /// As the player counts, from 1; 0 before the first wave.
    int wave() const { return _wave; }
    int bestWave() const { return _bestWave; }
    /// The wave in which the hero first died, 0 while it has not.
    int firstDeathWave() const { return _firstDeathWave; }
    int items() const { return _items; }
    const AutoPlayer* autoPlayer() const { return _autoPlayer.get(); }

private:
    void OnViewSystemsRan(Ecs::World& world);
    void Observe(Ecs::World& world);

    Engine::Event<Ecs::World&>::HandlerId _handler = 0;
    TraceWriter* _trace = nullptr;
    bool _keepLastTraceLine = false;
    JsonLine _line;
    std::optional<InputScript> _input;
    std::unique_ptr<AutoPlayer> _autoPlayer;
    std::int64_t _simRuns = 0;
    int _wave = 0;
    int _bestWave = 0;
    int _deaths = 0;
    int _firstDeathWave = 0;
    int _items = 0;
};
}  // namespace App

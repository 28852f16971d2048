#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input/PointerEvent.h"
#include "engine/Vector2.h"

namespace Engine
{
class Camera;
}  // namespace Engine

namespace App
{
/// Touches read from a file, to be played into the game at given moments:
///   {"touches": [{"sim": 120, "phase": "began", "world": [-1.0, -2.0]},
///                {"frame": 300, "phase": "ended", "screen": [540, 700]}, ...]}
/// Each touch happens at a logic run ("sim", counted from 0; the touch is read by that run) or in an engine
/// frame ("frame", counted from 1), with a phase (began, moved, stationary, ended, cancelled) and a place in
/// world units ("world", through the gameplay camera) or in screen pixels ("screen", origin bottom left).
/// Between its events a finger stays where it is and reads as stationary until it ends.
class InputScript
{
public:
    struct Touch
    {
        enum class Clock
        {
            Sim,
            Frame,
        };
        Clock clock = Clock::Frame;
        std::int64_t at = 0;
        Engine::PointerEvent::Action action = Engine::PointerEvent::Action::Press;
        bool inWorld = false;
        Engine::Vector2 position;
        /// "touches[3]": where the touch stands in its file, for later errors.
        std::string path;
    };

    InputScript() = default;

    /// Reads a file. Throws Engine::DataError naming the file, the place inside it and what was expected.
    static InputScript Load(const std::filesystem::path& file);
    /// Reads the text of a file named source.
    static InputScript Parse(const std::string& text, const std::string& source);

    /// Queues the touches of engine frame `frame`; call before running that frame.
    void QueueFrame(std::int64_t frame, const Engine::Camera* camera);
    /// Queues the touches of logic run `sim`; call after run sim - 1, so they are read by run sim.
    void QueueSim(std::int64_t sim, const Engine::Camera* camera);

    const std::vector<Touch>& touches() const { return _touches; }
    const std::string& source() const { return _source; }

private:
    void Queue(Touch::Clock clock, std::int64_t at, std::size_t& next, const Engine::Camera* camera);

    std::string _source;
    /// Sorted by clock position, file order kept among equals.
    std::vector<Touch> _touches;
    std::vector<std::size_t> _simOrder;
    std::vector<std::size_t> _frameOrder;
    std::size_t _nextSim = 0;
    std::size_t _nextFrame = 0;
};
}  // namespace App

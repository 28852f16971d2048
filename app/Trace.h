#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "JsonLine.h"

namespace Ecs
{
class World;
}  // namespace Ecs

namespace App
{
/// What the game screen shows, read from its widgets. A value is empty when its widget is not there.
struct ScreenState
{
    std::optional<std::string> waveText;
    std::optional<float> endGameAlpha;
    std::optional<std::string> completedWaveText;
    std::optional<std::string> attackStat;
    std::optional<std::string> defenseStat;
    /// Name of the consent popup waiting for an answer.
    std::optional<std::string> popup;

    /// Reads the widgets of the scene as they are now.
    static ScreenState Read();
};

/// One simulation frame as a line of JSON:
///   {"frame": F, "sim": S, "time": T, "dt": D, "entities": [{"id": 3, "Unit": {...}, ...}, ...],
///    "screen": {...}}
/// Entities in ascending index, components in the order of the component list, fields under their own names;
/// enumerations as numbers, vectors as arrays, entity references as indices, tags as {}. A view's scene
/// object is described by name, world position, rotation about z (degrees) and whether its sprite is on.
struct TraceFrame
{
    std::int64_t frame = 0;
    std::int64_t sim = 0;
    double time = 0.0;
    float dt = 0.0f;
};

/// Replaces line's text with the frame's line (no newline).
void WriteTraceLine(JsonLine& line, const TraceFrame& frame, Ecs::World& world, const ScreenState& screen);
}  // namespace App

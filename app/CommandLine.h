#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App
{
/// What the command line asked for.
struct Options
{
    bool headless = false;
    /// Frames to run; without it a window runs until closed and a headless run plays for
    /// HeadlessDriver::DefaultSeconds of game time with the automatic player.
    std::optional<int> frames;
    /// Fixed frame delta, seconds (headless: 1/60 unless given; window: the real clock unless given).
    std::optional<float> dt;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    /// Player settings written before the game starts, in command-line order.
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefStrings;
    /// Replaces the "GameplayConfig" asset.
    std::optional<std::filesystem::path> config;
    /// Scripted touches.
    std::optional<std::filesystem::path> input;
    bool autoplay = false;
    /// One JSON line per simulation frame.
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> screenshot;
    /// Engine frame (counted from 1) whose picture the screenshot is; the last frame without it.
    std::optional<int> screenshotFrame;
    /// Attribution handed to the attribution client stand-in.
    std::optional<std::filesystem::path> attribution;
    /// The engine's log, appended to this file as well.
    std::optional<std::filesystem::path> log;
    /// One JSON line per sound voice started or refused.
    std::optional<std::filesystem::path> soundLog;
    /// The sound device plays nothing.
    bool mute = false;
};

/// Exit codes of the program.
enum class ExitCode : int
{
    Done = 0,
    /// A file that could not be used (an input file, an asset, the settings, the screenshot).
    BadFile = 1,
    /// The command line was wrong.
    Usage = 2,
};

/// Parses argv into options. Returns an exit code when the program should stop at once: Done after --help
/// (printed to out), Usage after an error (the error and the usage line printed to err). Headless is also
/// chosen when there is no display to open a window on.
std::optional<ExitCode> ParseCommandLine(int argc, char** argv, Options& options, std::ostream& out,
                                         std::ostream& err);

/// True when neither DISPLAY nor WAYLAND_DISPLAY is set.
bool NoDisplay();
}  // namespace App

#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace App
{
/// Runs in a 540 x 960 window showing the 1080 x 1920 screen, on the real clock at 60 frames per second
/// (or a fixed --dt), with the left mouse button as the finger, until the window is closed or --frames
/// frames have run. While the window is minimised or hidden nothing is drawn and the loop waits for events.
class WindowDriver
{
public:
    /// Longest frame time fed to the loop, seconds: after a stall the game slows down instead of leaping.
    static constexpr float MaxDelta = 0.1f;
    /// Longest wait for an event while the window cannot be seen; a frame still runs after it, so that
    /// timers and saves go on.
    static constexpr int HiddenWaitMilliseconds = 250;

    static ExitCode Run(const Options& options, std::ostream& out, std::ostream& err);
};
}  // namespace App

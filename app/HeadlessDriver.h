#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace App
{
/// Runs without a window on a fixed frame time: --frames frames, or 10 s of game time, printing one line
/// per second of game time (time, frame, items). Deterministic for a given --dt and --seed.
class HeadlessDriver
{
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;
    static constexpr float DefaultSeconds = 10.0f;

    static ExitCode Run(const Options& options, std::ostream& out, std::ostream& err);
};
}  // namespace App

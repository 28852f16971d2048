#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace App
{
/// Runs without a window on a fixed frame time. With --frames it runs that many frames. Without, it lets
/// the automatic player play DefaultSeconds of game time and prints one line per wave (wave, the hero's hit
/// points, the items by kind and level) and a summary. Deterministic for a given --dt, --seed and input.
class HeadlessDriver
{
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;
    static constexpr float DefaultSeconds = 180.0f;

    static ExitCode Run(const Options& options, std::ostream& out, std::ostream& err);
};
}  // namespace App

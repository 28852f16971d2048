#pragma once

#include <stdexcept>
#include <string>

namespace Feature::Core
{
/// The failure that ended one of the simulation's loops: the game cannot go on from it, so a host ends the
/// run with this message instead of showing a frozen game. The message carries the original failure's.
class SimulationStopped : public std::runtime_error
{
public:
    explicit SimulationStopped(const std::string& reason)
        : std::runtime_error("the simulation stopped: " + reason)
    {
    }
};
}  // namespace Feature::Core

#pragma once

#include <cstdint>

namespace Feature::Core
{
/// Outcome of a finished simulation.
class SimulationResult
{
public:
    explicit SimulationResult(int32_t score) : _score(score) {}

    int32_t Score() const { return _score; }

private:
    int32_t _score;
};
}  // namespace Feature::Core

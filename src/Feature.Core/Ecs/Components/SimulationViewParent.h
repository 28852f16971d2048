#pragma once

namespace Feature::Core
{
/// Marks the one entity whose ViewTransform parents every view of the simulation.
struct SimulationViewParent
{
    static constexpr const char* Name = "SimulationViewParent";
};
}  // namespace Feature::Core

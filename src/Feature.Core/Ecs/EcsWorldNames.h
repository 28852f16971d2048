#pragma once

namespace Feature::Core
{
/// Names under which worlds are attached to the system groups.
struct EcsWorldNames
{
    /// The world that holds every entity of the running game; each system asks its group for it in Init.
    static constexpr const char* LevelWorld = "Level";
};
}  // namespace Feature::Core

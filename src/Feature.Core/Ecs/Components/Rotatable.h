#pragma once

namespace Feature::Core
{
/// Rotation state; Rotation is integrated by Velocity and written into Transform.Rotation.
struct Rotatable
{
    static constexpr const char* Name = "Rotatable";

    float Rotation;  ///< degrees
    float Velocity;  ///< degrees per second
};
}  // namespace Feature::Core

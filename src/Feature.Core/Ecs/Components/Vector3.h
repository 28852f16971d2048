#pragma once

namespace Feature::Core
{
/// A scene object's local position (x, y in world units; z only orders drawing).
struct Vector3
{
    float x;
    float y;
    float z;

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};
}  // namespace Feature::Core

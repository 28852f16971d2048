#pragma once

#include "engine/Vector3.h"

namespace Engine
{
/// A half-line from origin along direction (unit length), world units.
struct Ray
{
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
}  // namespace Engine

#pragma once

#include "engine/Vector3.h"

namespace Feature::Core
{
/// A scene object's local position as the engine stores it (x, y in world units; z orders drawing).
using Vector3 = Engine::Vector3;
}  // namespace Feature::Core

#pragma once

#include "engine/Vector2.h"

namespace Feature::Core
{
/// Points and directions of the simulation, world units. The engine's vector is trivially copyable and
/// zero when value-initialised, so components holding it stay plain records.
using Vector2 = Engine::Vector2;
}  // namespace Feature::Core

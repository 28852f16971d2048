#pragma once

namespace Ecs
{
/// Entity index that names no entity: returned by look-ups that find nothing and stored in
/// index fields that point nowhere.
inline constexpr int InvalidIndex = -1;
}  // namespace Ecs

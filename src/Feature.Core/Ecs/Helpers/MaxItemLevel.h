#pragma once

namespace Feature::Core
{
/// Items go from level 1 up to this level: every by-level list (templates, weapon and modifier records)
/// holds this many entries, and two items of this level do not merge.
inline constexpr int MaxItemLevel = 3;
}  // namespace Feature::Core

#pragma once

namespace Tweening
{
/// How a tween's progress (0..1 of its duration) maps to the share of the way from `from` to `to`.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
};

/// The eased share for `progress` in [0, 1]; 0 gives 0 and 1 gives 1 for every ease.
/// Throws std::out_of_range for a value outside the enumeration.
float Evaluate(Ease ease, float progress);
}  // namespace Tweening

/*
 * Maps linear progress to eased progress with one closed formula per curve.
 */
#include "tween/Ease.h"

#include <stdexcept>
#include <string>

namespace Tweening
{
float Evaluate(Ease ease, float progress)
{
    switch (ease)
    {
        case Ease::Linear:
            return progress;
        case Ease::InQuad:
            return progress * progress;
        case Ease::OutQuad:
            return 1.0f - (1.0f - progress) * (1.0f - progress);
        case Ease::InOutQuad:
        {
            if (progress < 0.5f) return 2.0f * progress * progress;
            // The second half mirrors the first: progress 0.75 gives rest 0.5 and returns 0.875,
            // while 0.25 returns 0.125.
            const float rest = -2.0f * progress + 2.0f;
            return 1.0f - rest * rest / 2.0f;
        }
    }
    // Reached only by a value cast from outside the enumeration.
    throw std::out_of_range("Ease: unknown value " + std::to_string(static_cast<int>(ease)));
}
}  // namespace Tweening
